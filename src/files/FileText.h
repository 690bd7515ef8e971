#pragma once
#include <filesystem>
#include <string>
#include <string_view>

// ReadFileText's answer for a file that is neither a regular file nor a
// folder: a named pipe, a device or a socket, which could wait forever for
// a writer or never end.
inline constexpr int kNotARegularFile = -1;

// Reads a whole regular file of at most `largest` bytes into text, holding
// it once. Returns 0, or the error number of the open or read that failed:
// a missing file ENOENT, a folder EISDIR, a file larger than `largest` EFBIG
// (before any of it is read), any other kind of file kNotARegularFile. It
// never waits: the file is opened without blocking and looked at through the
// opened descriptor, so what is read is what was looked at.
int ReadFileText(const std::filesystem::path& file, std::string& text, std::size_t largest);

// Why ReadFileText failed, for a message after the file's name; `kind`
// names what the file was to be ("a settings file"), for one too large.
std::string ReadFailure(int error, std::string_view kind, std::size_t largest);

// A text that a message quotes from outside input: control bytes (C0, DEL
// and C1) and bytes that are not UTF-8 show as \xHH, so a message never
// carries a raw control byte to a terminal, nor a NUL that would end it.
std::string Printable(std::string_view text);
// The same between single quotes, as messages quote a word they refuse.
std::string Quoted(std::string_view text);
