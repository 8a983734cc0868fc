"""What tools/run.sh and the tests ask of the simulator from the command line:
the client programs for korvo's folder, its flash image, and its control line
over TCP."""
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import unittest

from boximage import build_box_image
from clientprograms import CLIENT_FILES
from flashimage import FlashImage
from settopbox import SetTopBox
from tests.hostside import client_upload
from tests.test_serial_pair import SIMULATOR, TIMEOUT, wait_for


def run(*arguments):
    return subprocess.run([sys.executable, SIMULATOR, *arguments], capture_output=True, text=True, timeout=TIMEOUT)


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class ClientProgramsTest(unittest.TestCase):
    def test_the_written_clients_are_the_ones_the_boot_code_takes(self):
        folder = tempfile.mkdtemp(prefix="stbsim-clients-")
        self.addCleanup(shutil.rmtree, folder)
        self.assertEqual(run("--write-clients", folder).returncode, 0)
        self.assertEqual(sorted(os.listdir(folder)), ["shell.img", "zimclient.bin"])
        # zim sends the upgrade client behind its header, the dump client bare.
        for name, upload, kind in (("zimclient.bin", client_upload, "upgrade client"),
                                   ("shell.img", lambda program: program, "bare client")):
            with self.subTest(client=name):
                with open(os.path.join(folder, name), "rb") as file:
                    program = file.read()
                self.assertEqual(program, CLIENT_FILES[name])
                box = SetTopBox(FlashImage(bytes(0x80000)), now=0.0)
                box.reset(1.0)
                box.feed(b"\x60" + upload(program), 1.1)
                box.poll(2.0)
                self.assertEqual((box.upgrade.state, box.upgrade.client), ("client", kind))


class FlashImageFileTest(unittest.TestCase):
    def test_the_written_image_is_the_one_the_box_starts_with(self):
        folder = tempfile.mkdtemp(prefix="stbsim-flash-")
        self.addCleanup(shutil.rmtree, folder)
        for size, arguments in ((0x100000, ()), (0x80000, ("--flash-size", "0x80000"))):
            with self.subTest(size=size):
                path = os.path.join(folder, "flash-%x.bin" % size)
                self.assertEqual(run("--write-flash", path, *arguments).returncode, 0)
                with open(path, "rb") as file:
                    self.assertEqual(file.read(), bytes(build_box_image(size)))


class ControlPortTest(unittest.TestCase):
    def test_commands_and_probes_reach_the_simulator_over_tcp(self):
        port = free_port()
        host, target = os.openpty()
        self.addCleanup(os.close, host)
        self.addCleanup(os.close, target)
        simulator = subprocess.Popen([sys.executable, SIMULATOR, "--port", os.ttyname(target),
                                      "--control-port", str(port)])
        self.addCleanup(lambda: simulator.poll() is not None or simulator.kill())
        wait_for(lambda: run("--control-port", str(port), "--probe").returncode == 0, "the control port")
        reset = run("--control-port", str(port), "--command", "reset")
        self.assertEqual(reset.stdout, "ok\n")
        self.assertIn("mode=sync", run("--control-port", str(port), "--command", "state").stdout)
        self.assertEqual(run("--control-port", str(port), "--command", "quit").returncode, 0)
        simulator.wait(TIMEOUT)
        self.assertEqual(run("--control-port", str(port), "--probe").returncode, 1)
        refused = run("--control-port", str(port), "--command", "state")
        self.assertEqual((refused.returncode, refused.stdout.startswith("error: no simulator answers")), (1, True))
