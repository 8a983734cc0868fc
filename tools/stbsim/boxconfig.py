"""The configuration a box's flash carries for the host's configuration tool:
the spreadsheet script (what may be edited, and where), the preset table
(channel lists), the front panel's hardware information, and the blocks the
script's fields lie in."""
import gzip
import lzma
import struct

# Block ids, as the script's INDEX lines name them (hexadecimal).
IR_KEYS_ID = 0x22
SYSTEM_CONFIG_ID = 0x23
HARDWARE_INFO_ID = 0x30
LOGO_ID = 0x31

SHEET_SCRIPT = """\
// What the configuration tool lets a customer change on this box
CFGHEADER=toolcfg
FLASH=1M
SHEETID=2
SHEETINFO=[Name][Value][Min][Max][Description]
BLOCKINFO=[irkey]
OFFSET=0
EM=1
INDEX=22
##[power][0][0][8][Power key code],[mute][0][8][8][Mute key code];
##[volume_step][2][16][8][1][10][Volume change of one key press];
##[remote][1][32][128][Name of the remote control]##
SHEETID=3
SHEETINFO=[Name][Value][Min][Max]
BLOCKINFO=[syscfg]
OFFSET=0
EM=0
INDEX=23
##[baudrate][0][0][32],[tv_system][2][32][2][0][2],[language][2][34][4][0][9];
##[model][1][64][128]##
SHEETID=4
SHEETINFO=[Name][Path]
BLOCKINFO=[hwinfo]
OFFSET=240
EM=2
INDEX=30
##[panel_file][1][0][0]##
BLOCKINFO=[logo]
OFFSET=0
EM=3
INDEX=31
##[logo_file][1][0][0]##
"""

# Satellites (rows marked by "*") and their channels: name, frequency,
# symbol rate, polarisation.
PRESET_ROWS = (
    ("*Astra 19.2E",),
    ("Das Erste", "11836", "27500", "H"),
    ("ZDF", "11953", "27500", "H"),
    ("*AsiaSat 7 105.5E",),
    ("\u51e4\u51f0\u536b\u89c6", "3840", "27500", "H"),
    ("CCTV-4", "3770", "27500", "V"),
)
PRESET_MAGIC = b"seedvaults"

# The front panel: its hardware values, and the LED segments of each character.
PANEL_VALUES = (0x01, 0x02, 0x40, 0x08, 0x21, 0x10)
LED_SEGMENTS = {
    "0": 0x3F, "1": 0x06, "2": 0x5B, "3": 0x4F, "4": 0x66, "5": 0x6D, "6": 0x7D, "7": 0x07, "8": 0x7F, "9": 0x6F,
    "-": 0x40, " ": 0x00, "E": 0x79, "H": 0x76, "L": 0x38, "P": 0x73,
}
HARDWARE_INFO_SIZE = 240
PANEL_PART_SIZE = 40


def sheet_script_block():
    """The script as the box stores it: gzip-compressed."""
    return gzip.compress(SHEET_SCRIPT.encode("ascii"), mtime=0)


def preset_data():
    """The uncompressed preset table: magic, row and column counts (big-endian),
    then every cell: a byte with its column (from 0) and, on a row's first
    cell, 0x80; its UTF-16LE text; a 0 unit."""
    columns = max(len(row) for row in PRESET_ROWS)
    data = bytearray(PRESET_MAGIC + struct.pack(">HH", len(PRESET_ROWS), columns))
    for row in PRESET_ROWS:
        for column, text in enumerate(row):
            data.append(column | (0x80 if column == 0 else 0))
            data += text.encode("utf-16-le") + b"\0\0"
    return bytes(data)


def preset_block():
    """The preset table as the box stores it: in the classic .lzma form."""
    return lzma.compress(preset_data(), format=lzma.FORMAT_ALONE,
                         filters=[{"id": lzma.FILTER_LZMA1, "dict_size": 1 << 16}])


def hardware_info_block(length):
    """240 bytes: the panel values after their count, the LED pairs (character,
    segments) after theirs, each part zero-filled; then zeros up to length,
    where the script's file row finds no path."""
    panel = struct.pack("<H", len(PANEL_VALUES)) + bytes(PANEL_VALUES)
    leds = struct.pack("<H", len(LED_SEGMENTS)) + b"".join(
        character.encode("ascii") + bytes([segments]) for character, segments in LED_SEGMENTS.items())
    block = panel.ljust(PANEL_PART_SIZE, b"\0") + leds
    return block.ljust(HARDWARE_INFO_SIZE, b"\0").ljust(length, b"\0")


def ir_keys_block(length):
    """Power and mute key codes, the volume step, and the remote's name."""
    block = bytes([0x0C, 0x0D, 2, 0]) + b"STBSIM RC-1"
    return block.ljust(length, b"\0")


def system_config_block(length):
    """The console's rate, the TV system (bits 32-33) and language (34-37),
    and the model's name from byte 8."""
    tv_system, language = 1, 3
    block = struct.pack("<IB3x", 115200, tv_system | language << 2) + b"STB-7100"
    return block.ljust(length, b"\0")


def logo_block(length):
    """A small picture: rows of a gradient."""
    return bytes((x * 7 + (x // 32) * 3) & 0xFF for x in range(length))
