import gzip
import lzma
import re
import struct
import unittest

from boximage import build_box_image
from tests.hostside import reference_crc

MARKER = b"*^_^*DM(^o^)"


def dm_headers(image):
    """(position, flash size, entries) of every DM header, the entries as
    (id, absolute data position, length, check word, name, time)."""
    headers = []
    position = image.find(MARKER)
    while position >= 0:
        if image[position + 26] == ord("0"):
            entries = []
            for k in range(image[position + 24]):
                raw = image[position + 28 + 48 * k:position + 76 + 48 * k]
                offset, length, crc = struct.unpack_from("<III", raw, 4)
                entries.append((raw[0], position + offset, length, crc, raw[24:32].rstrip(b"\0").decode(),
                                raw[32:48]))
            headers.append((position, struct.unpack_from("<I", image, position + 16)[0], entries))
        position = image.find(MARKER, position + 1)
    return headers


def script_blocks(script):
    """BLOCKINFO name -> OFFSET, EM, INDEX and fields as (name, type, bit offset, bit length, minimum, maximum)."""
    blocks = {}
    current = None
    for line in script.splitlines():
        if line.startswith("BLOCKINFO"):
            current = blocks.setdefault(line[11:].split("]")[0], {"fields": []})
        elif line.startswith(("OFFSET", "EM", "INDEX")):
            key, value = line.split("=")
            current[key] = int(value, 16 if key == "INDEX" else 10)
        elif line.startswith("##"):
            items = re.findall(r"\[([^\]]*)\]", line)
            while items:
                name, kind, offset, length = items[0], int(items[1]), int(items[2]), int(items[3])
                items = items[4:]
                low = high = None
                if kind == 2:
                    low, high, items = int(items[0]), int(items[1]), items[2:]
                if current["EM"] == 1:
                    items = items[1:]
                current["fields"].append((name, kind, offset, length, low, high))
    return blocks


class BoxImageTest(unittest.TestCase):
    def setUp(self):
        self.image = bytes(build_box_image())
        self.headers = dm_headers(self.image)
        self.blocks = {entry[4]: entry for _, _, entries in self.headers for entry in entries}

    def data(self, name):
        _, start, length, _, _, _ = self.blocks[name]
        return self.image[start:start + length]

    def test_a_boot_header_and_an_application_header_describe_every_block(self):
        self.assertEqual([(position, size) for position, size, _ in self.headers], [(0, 0x100000), (0x10000, 0x100000)])
        boot_end = max(start + length for _, start, length, _, _, _ in self.headers[0][2])
        self.assertLessEqual(boot_end, 0x10000, "the boot code's blocks end before the application's header")
        spans = [(0, 28 + 48), (0x10000, 0x10000 + 28 + 48 * len(self.headers[1][2]))]
        for block_id, start, length, crc, name, time in self.blocks.values():
            with self.subTest(block=name):
                self.assertLessEqual(start + length, len(self.image))
                spans.append((start, start + length))
                self.assertEqual(crc, 0x4352434E if name == "userdb" else reference_crc(self.data(name)))
                self.assertEqual(time, b"2024-03-18 09:42")
        spans.sort()
        for (_, end), (start, _) in zip(spans, spans[1:]):
            self.assertLessEqual(end, start, "headers and blocks do not overlap")
        for name in ("kernel", "rootfs"):
            self.assertEqual(self.blocks[name][1] % 0x10000, 0)

    def test_the_version_block_begins_with_the_software_version(self):
        self.assertEqual(self.data("ssdata")[:20].rstrip(b"\0"), b"STBSIM-SW 1.0.0")

    def test_the_script_fields_lie_in_the_blocks_it_names_and_hold_what_the_workbook_takes_back(self):
        script = gzip.decompress(self.data("toolcfg")).decode("ascii")
        self.assertIn("CFGHEADER=toolcfg", script.splitlines())
        by_id = {entry[0]: entry for entry in self.blocks.values()}
        described = script_blocks(script)
        self.assertEqual(sorted(described), ["hwinfo", "irkey", "logo", "syscfg"])
        for name, block in described.items():
            with self.subTest(block=name):
                self.assertEqual(by_id[block["INDEX"]][4], name)
                data = self.data(name)[block["OFFSET"]:]
                self.assertTrue(block["fields"])
                for field, kind, offset, length, low, high in block["fields"]:
                    self.assertLessEqual((offset + length + 7) // 8, len(data), field)
                    value = int.from_bytes(data, "little") >> offset & ((1 << length) - 1)
                    text = data[offset // 8:offset // 8 + 19].split(b"\0")[0]
                    if kind == 2:
                        self.assertTrue(low <= value <= high, "%s is %d" % (field, value))
                    if block["EM"] in (2, 3):
                        self.assertEqual(text, b"", "%s: a file row starts without a path" % field)
                    elif kind == 1:
                        self.assertTrue(text and text.decode("ascii").isprintable(), field)

    def test_the_preset_table_unpacks_to_its_rows_of_texts(self):
        table = lzma.decompress(self.data("preset"), format=lzma.FORMAT_ALONE)
        self.assertEqual(table[:10], b"seedvaults")
        rows, columns = struct.unpack_from(">HH", table, 10)
        cells = []
        at = 14
        while at < len(table):
            header = table[at]
            end = at + 1
            while table[end:end + 2] != b"\0\0":
                end += 2
            cells.append((header, table[at + 1:end].decode("utf-16-le")))
            at = end + 2
        self.assertEqual(sum(1 for header, _ in cells if header & 0x80), rows)
        self.assertEqual(max(header & 0x7F for header, _ in cells) + 1, columns)
        self.assertEqual([text for header, text in cells if header & 0x80 and text.startswith("*")],
                         ["*Astra 19.2E", "*AsiaSat 7 105.5E"])

    def test_the_hardware_information_counts_its_panel_values_and_led_pairs(self):
        block = self.data("hwinfo")
        self.assertFalse(any(block[240:]), "nothing after the 240-byte information")
        block = block[:240]
        panel_count = struct.unpack_from("<H", block, 0)[0]
        led_count = struct.unpack_from("<H", block, 40)[0]
        self.assertTrue(0 < panel_count <= 38 and 0 < led_count <= 99)
        self.assertFalse(any(block[2 + panel_count:40]), "nothing after the panel values")
        self.assertFalse(any(block[42 + 2 * led_count:]), "nothing after the LED pairs")
        self.assertEqual(block[42:44], b"0\x3f")

    def test_a_smaller_chip_keeps_the_blocks_that_fit(self):
        image = bytes(build_box_image(0x80000))
        names = [entry[4] for _, _, entries in dm_headers(image) for entry in entries]
        self.assertEqual(names, ["boot", "ssdata", "toolcfg", "preset", "irkey", "syscfg", "hwinfo", "logo", "kernel"])


if __name__ == "__main__":
    unittest.main()
