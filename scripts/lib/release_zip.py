#!/usr/bin/env python3
"""Makes the release zip from a folder of release files, the same bytes
every time for the same files.

    release_zip.py FILES_DIR OUT.zip EPOCH

Adds SHA256SUMS (one "HASH  NAME" line per file, as sha256sum -c reads it)
and writes the zip with nothing taken from the build machine: every entry
dated EPOCH (seconds, UTC; the commit's time), entries in name order with
SHA256SUMS last, fixed attributes, deflated at level 9. Names outside ASCII
are stored as UTF-8 and flagged so (zip's general-purpose bit 11), which
Windows' own unpacker and the common tools honour.
"""
import hashlib
import pathlib
import sys
import time
import zipfile

# DOS dates in a zip start in 1980.
EARLIEST_ZIP_TIME = 315532800


def entry(name, epoch):
    info = zipfile.ZipInfo(name, date_time=time.gmtime(max(epoch, EARLIEST_ZIP_TIME))[:6])
    info.compress_type = zipfile.ZIP_DEFLATED
    # Made on and for Windows: no Unix mode bits from whoever packed it.
    info.create_system = 0
    info.external_attr = 0x20  # FILE_ATTRIBUTE_ARCHIVE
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
