#pragma once

// The readers of outside input, each behind one entry that takes raw bytes.
// The same entries serve the libFuzzer targets (one target per entry) and the
// corpus replay test of the normal build, so a corpus file exercises the same
// code in both.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vxfuzz {

using Entry = int (*)(const std::uint8_t *data, std::size_t size);

struct Target
{
    const char *name;   // the target's name and the folder of its corpus
    Entry entry;
};

// Everything the entries need once per process: an application object on the
// offscreen platform, a working folder of their own (the current directory
// while they run) and a quiet log. Safe to call more than once.
void initialize(int *argc, char ***argv);

// Message bodies with group texts (the row reader and the group JSON codec).
int messageGroups(const std::uint8_t *data, std::size_t size);
// An algorithm parameter file and the form built from its descriptions.
int formParams(const std::uint8_t *data, std::size_t size);
// Filter lists of a table column built from its cells.
int filterLists(const std::uint8_t *data, std::size_t size);
// The column configuration XML of a table.
int columnConfig(const std::uint8_t *data, std::size_t size);
// An .xlsx workbook: the bytes as the file itself, or, for input that is not
// a zip file, the parts it lists zipped into a package first.
int xlsxWorkbook(const std::uint8_t *data, std::size_t size);
// The spreadsheet import of records keyed by the header row.
int excelImport(const std::uint8_t *data, std::size_t size);
// The configuration INI files read at start-up.
int iniFiles(const std::uint8_t *data, std::size_t size);

// The quote client's frame reassembler over a stream cut in pieces.
int quoteFrames(const std::uint8_t *data, std::size_t size);
// A compressed frame's stream through the inflater and on to the decoders.
int quoteInflate(const std::uint8_t *data, std::size_t size);
// One reply body through the decoder of a function code.
int quoteReply(int funCode, const std::uint8_t *data, std::size_t size);
template <int Code>
int quoteReplyOf(const std::uint8_t *data, std::size_t size)
{
    return quoteReply(Code, data, size);
}

const std::vector<Target> &targets();
Entry entryOf(const char *name);

} // namespace vxfuzz
