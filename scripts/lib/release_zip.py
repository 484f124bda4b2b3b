#!/usr/bin/env python3
"""Makes the release zip from a folder of release files, the same bytes
every time for the same files.

    release_zip.py FILES_DIR OUT.zip EPOCH

Adds SHA256SUMS (one "HASH  NAME" line per file, as sha256sum -c reads it)
and writes the zip with nothing taken from the build machine: every entry
dated EPOCH (seconds, UTC; the commit's time), entries in name order with
SHA256SUMS last, fixed attributes, deflated at level 9.

Names outside ASCII (the Chinese guide's) are stored as UTF-8 and flagged so
(general-purpose bit 11), as the zip format provides and Windows' own
unpacker, 7-Zip and the like read them; Info-ZIP's unzip reads only the
"Unicode path" extra field for that, so it is added too.
"""
import hashlib
import pathlib
import struct
import sys
import time
import zipfile
import zlib

# DOS dates in a zip start in 1980.
EARLIEST_ZIP_TIME = 315532800
UNICODE_PATH_FIELD = 0x7075


def unicode_path_field(name):
    """Info-ZIP's Unicode path: version 1, the CRC-32 of the name as the
    header stores it, then the name in UTF-8."""
    utf8 = name.encode("utf-8")
    body = struct.pack("<BI", 1, zlib.crc32(utf8)) + utf8
    return struct.pack("<HH", UNICODE_PATH_FIELD, len(body)) + body


def entry(name, epoch):
    info = zipfile.ZipInfo(name, date_time=time.gmtime(max(epoch, EARLIEST_ZIP_TIME))[:6])
    info.compress_type = zipfile.ZIP_DEFLATED
    # Made on and for Windows: no Unix mode bits from whoever packed it.
    info.create_system = 0
    info.external_attr = 0x20  # FILE_ATTRIBUTE_ARCHIVE
    if not name.isascii():
        info.extra = unicode_path_field(name)
    return info


def main(argv):
    if len(argv) != 4:
        sys.stderr.write("usage: release_zip.py FILES_DIR OUT.zip EPOCH\n")
        return 2
    files_dir, out, epoch = pathlib.Path(argv[1]), pathlib.Path(argv[2]), int(argv[3])

    files = sorted(p for p in files_dir.iterdir() if p.is_file())
    if not files or any(p.name == "SHA256SUMS" for p in files):
        sys.stderr.write(f"release_zip.py: {files_dir} must hold the release files alone\n")
        return 2
    contents = [(p.name, p.read_bytes()) for p in files]
    sums = "".join(f"{hashlib.sha256(data).hexdigest()}  {name}\n" for name, data in contents)
    contents.append(("SHA256SUMS", sums.encode("utf-8")))

    partial = out.with_name(out.name + ".partial")
    with zipfile.ZipFile(partial, "w") as archive:
        for name, data in contents:
            archive.writestr(entry(name, epoch), data, compresslevel=9)
    partial.replace(out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
