"""The client programs that zim uploads to the boot code, as files to lay
beside korvo.exe: "zimclient.bin" goes behind a 12-byte header for an
upgrade, "shell.img" bare for a dump. The simulated boot code runs no code,
so their bytes only say what they are."""
import os

CLIENT_FILES = {
    "zimclient.bin": b"stbsim upgrade client\n",
    "shell.img": b"stbsim dump client\n",
}


def write_clients(folder):
    for name, content in CLIENT_FILES.items():
        with open(os.path.join(folder, name), "wb") as file:
            file.write(content)
