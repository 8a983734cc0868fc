#!/usr/bin/python3
"""Runs our sample writer under Wine, takes its Workbook stream out with two
independent compound-file readers (olefile, and xlrd's own), which must give
the same bytes, and walks those bytes record by record: every sheet's INDEX
must name the first and last rows and the stream positions of its
DEFCOLWIDTH (0 without one) and of each DBCELL, and every DBCELL the way back to its first
ROW record and on to each row's first cell."""
import io
import os
import struct
import subprocess
import sys
import tempfile

import olefile
import xlrd.compdoc

BOF, EOF, BOUNDSHEET, INDEX, DEFCOLWIDTH, ROW, DBCELL = 0x0809, 0x000A, 0x0085, 0x020B, 0x0055, 0x0208, 0x00D7
CELLS = {0x00FD, 0x0203, 0x027E, 0x00BD, 0x0201, 0x00BE, 0x0204, 0x0205, 0x0006, 0x00D6}
ROWS_PER_BLOCK = 32


def records(stream):
    """(position, code, data) of every record, in stream order."""
    at = 0
    while at + 4 <= len(stream):
        code, size = struct.unpack_from("<HH", stream, at)
        yield at, code, stream[at + 4:at + 4 + size]
        at += 4 + size


def check_sheet(name, sheet, expect):
    """sheet: the (position, code, data) records from the sheet's BOF to its EOF."""
    indexes = [r for r in sheet if r[1] == INDEX]
    expect(f"{name}: one INDEX", len(indexes), 1)
    if len(indexes) != 1:
        return
    data = indexes[0][2]
    reserved, first_row, last_row_plus_one, defcolwidth_at = struct.unpack_from("<IIII", data)
    dbcells_at = list(struct.unpack_from(f"<{(len(data) - 16) // 4}I", data, 16))
    rows = [(at, struct.unpack_from("<H", d)[0]) for at, code, d in sheet if code == ROW]
    cells = [(at, struct.unpack_from("<H", d)[0]) for at, code, d in sheet if code in CELLS]
    expect(f"{name}: INDEX reserved word", reserved, 0)
    expect(f"{name}: INDEX first row", first_row, min(row for _, row in rows))
    expect(f"{name}: INDEX last row + 1", last_row_plus_one, max(row for _, row in rows) + 1)
    # 0 where the sheet has no DEFCOLWIDTH.
    expect(f"{name}: INDEX DEFCOLWIDTH position", defcolwidth_at,
           next((at for at, code, _ in sheet if code == DEFCOLWIDTH), 0))
    dbcells = [(at, d) for at, code, d in sheet if code == DBCELL]
    expect(f"{name}: INDEX DBCELL positions", dbcells_at, [at for at, _ in dbcells])

    block_start = 0
    for number, (dbcell_at, data) in enumerate(dbcells):
        block_rows = [(at, row) for at, row in rows if block_start < at < dbcell_at]
        block_start = dbcell_at
        what = f"{name}: DBCELL {number}"
        expect(f"{what} rows", 0 < len(block_rows) <= ROWS_PER_BLOCK, True)
        expect(f"{what} rows of one block", len({row // ROWS_PER_BLOCK for _, row in block_rows}), 1)
        back, = struct.unpack_from("<I", data)
        expect(f"{what} way back to its first ROW", dbcell_at - back, block_rows[0][0])
        offsets = struct.unpack_from(f"<{(len(data) - 4) // 2}H", data, 4)
        expect(f"{what} offsets", len(offsets), len(block_rows))
        # The first offset counts from the ROW record after the first, the
        # others from the previous row's first cell.
        at = block_rows[0][0] + 20
        for (_, row), offset in zip(block_rows, offsets):
            at += offset
            first_cell = next((cell_at for cell_at, cell_row in cells if cell_row == row), None)
            expect(f"{what} first cell of row {row}", at, first_cell)
    expect(f"{name}: every ROW in a block", sum(1 for at, _ in rows if at < block_start), len(rows))


def main():
    wine_run, writer = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([wine_run, writer, "sample.xls"], cwd=folder, check=True,
                       stdin=subprocess.DEVNULL)
        with open(os.path.join(folder, "sample.xls"), "rb") as file:
            saved = file.read()
    failures = []
    checked = [0]

    def expect(what, actual, wanted):
        checked[0] += 1
        if actual != wanted:
            failures.append(f"{what}: {actual!r} != {wanted!r}")

    stream = olefile.OleFileIO(io.BytesIO(saved)).openstream("Workbook").read()
    other = xlrd.compdoc.CompDoc(saved, logfile=open(os.devnull, "w")).get_named_stream("Workbook")
    expect("the Workbook stream's length as olefile and xlrd read it", len(stream), len(other))
    expect("the Workbook stream's bytes as olefile and xlrd read them", stream == other, True)

    all_records = list(records(stream))
    expect("the records fill the stream", sum(4 + len(d) for _, _, d in all_records), len(stream))
    sheets = [struct.unpack_from("<I", d)[0] for _, code, d in all_records if code == BOUNDSHEET]
    expect("sheets", len(sheets), 2)
    for number, at in enumerate(sheets):
        name = f"sheet {number + 1}"
        start = next((i for i, r in enumerate(all_records) if r[0] == at), None)
        expect(f"{name}: its BOUNDSHEET points at a record", start is not None, True)
        if start is None:
            continue
        expect(f"{name}: that record is a worksheet BOF",
               (all_records[start][1], struct.unpack_from("<H", all_records[start][2], 2)[0]), (BOF, 0x0010))
        end = next(i for i in range(start + 1, len(all_records)) if all_records[i][1] == EOF)
        check_sheet(name, all_records[start:end + 1], expect)

    for failure in failures:
        print("FAILED", failure)
    print(f"{checked[0] - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
