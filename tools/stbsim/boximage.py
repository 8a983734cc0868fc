"""The flash a box comes with, laid out as a real box's: a DM header for the
boot code at the start, and one for the application 64 KB in, whose blocks
hold the software version, the configuration tool's script and preset table,
the configuration blocks the script describes, the kernel and root file
system (on 64 KB boundaries) and a user database without a check value."""
import random
import struct

import boxconfig
from flashimage import DM_COUNT_OFFSET, DM_FLASH_SIZE_OFFSET, DM_FORM_BYTE, DM_FORM_OFFSET, DM_HEADER_SIZE, \
    DM_MARKER, ENTRY_SIZE, ERASED, NO_CRC
from jamcrc import jamcrc

VERSION_TEXT = b"STBSIM-SW 1.0.0"
BUILD_TIME = b"2024-03-18 09:42"
BLOCK_VERSION = 0x00010000
BOOT_HEADER = 0x000000
APPLICATION_HEADER = 0x010000


def _random(length, rng):
    return rng.randbytes(length)


def _version(length, rng):
    return VERSION_TEXT.ljust(length, b"\0")


def _fixed(content):
    return lambda length, rng: content


def _sized(make):
    return lambda length, rng: make(length)


# Per header: its position, then its blocks: id, name, offset from the header,
# length (None: the content's own), whether it starts on a 64 KB boundary when
# moved, whether it carries a check value, and its content.
LAYOUT = (
    (BOOT_HEADER, (
        (0x01, "boot", 0x0100, 0x7F00, False, True, _random),
    )),
    (APPLICATION_HEADER, (
        (0x02, "ssdata", 0x0400, 0x100, False, True, _version),
        (0x20, "toolcfg", 0x1000, None, False, True, _fixed(boxconfig.sheet_script_block())),
        (0x21, "preset", 0x2000, None, False, True, _fixed(boxconfig.preset_block())),
        (boxconfig.IR_KEYS_ID, "irkey", 0x8000, 0x40, False, True, _sized(boxconfig.ir_keys_block)),
        (boxconfig.SYSTEM_CONFIG_ID, "syscfg", 0x8100, 0x40, False, True, _sized(boxconfig.system_config_block)),
        (boxconfig.HARDWARE_INFO_ID, "hwinfo", 0x8200, 0x100, False, True, _sized(boxconfig.hardware_info_block)),
        (boxconfig.LOGO_ID, "logo", 0x8400, 0x800, False, True, _sized(boxconfig.logo_block)),
        (0xA4, "kernel", 0x10000, 0x40000, True, True, _random),
        (0xA8, "rootfs", 0x50000, 0x70000, True, True, _random),
        (0x05, "userdb", 0xD0000, 0x10000, False, False, _random),
    )),
)


def _entry(block_id, name, offset, payload, aligned, checked):
    entry = bytearray(ENTRY_SIZE)
    entry[0] = block_id
    entry[1] = 1 if aligned else 0
    struct.pack_into("<IIII", entry, 4, offset, len(payload), jamcrc(payload) if checked else NO_CRC, BLOCK_VERSION)
    entry[24:24 + len(name)] = name.encode("latin-1")
    entry[32:48] = BUILD_TIME
    return entry


def build_box_image(size=0x100000, seed=1):
    """The image; a smaller chip leaves out the blocks that do not fit."""
    rng = random.Random(seed)
    image = bytearray([ERASED]) * size
    for position, blocks in LAYOUT:
        if position + DM_HEADER_SIZE + ENTRY_SIZE * len(blocks) > size:
            continue
        placed = []
        for block_id, name, offset, length, aligned, checked, content in blocks:
            payload = content(length, rng)
            start = position + offset
            if start + len(payload) > size:
                continue
            image[start:start + len(payload)] = payload
            placed.append(_entry(block_id, name, offset, payload, aligned, checked))
        header = bytearray(DM_HEADER_SIZE)
        header[0:len(DM_MARKER)] = DM_MARKER
        struct.pack_into("<I", header, DM_FLASH_SIZE_OFFSET, size)
        header[DM_COUNT_OFFSET] = len(placed)
        header[DM_FORM_OFFSET] = DM_FORM_BYTE
        image[position:position + DM_HEADER_SIZE] = header
        for k, entry in enumerate(placed):
            at = position + DM_HEADER_SIZE + ENTRY_SIZE * k
            image[at:at + ENTRY_SIZE] = entry
    return image
