/*
 * Turns preference entries into text and back: a header, one line per entry, and an end line with
 * the number of entries. write and read have to change together, because read accepts only the
 * layout that write produces. Escaping keeps spaces and line breaks out of keys and strings, which
 * lets read split lines and fields before decoding them. Any damage makes read refuse the whole
 * text with a reason, without returning the entries found so far.
 */
#include "platform/store/prefs_format.hpp"

#include <charconv>
#include <cmath>
#include <system_error>

namespace engine::prefs_format {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

// Spaces and line breaks separate the fields, so they (and every other control byte, and '%'
// itself) are escaped; other bytes, UTF-8 included, stay as they are to keep the file readable.
bool needsEscape(unsigned char c) {
    // The byte is unsigned so that UTF-8 bytes from 0x80 up do not compare as negative and get
    // escaped.
    return c <= 0x20 || c == 0x7f || c == '%';
}

void appendEncoded(std::string& out, std::string_view text) {
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (needsEscape(c)) {
            // The high half of the byte comes first: a space, 0x20, becomes %20 and a percent
            // sign, 0x25, becomes %25.
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
        } else {
            out += ch;
        }
    }
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Reverses appendEncoded, and also takes lower-case hex digits. Nothing is returned for text that
// appendEncoded could not have meant, such as a bare control byte or a broken escape.
std::optional<std::string> decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c != '%') {
            if (needsEscape(c)) return std::nullopt;
            out += text[i];
            continue;
        }
        // Both digits must exist: in "a%2" the sign is at 1 and 1 + 2 reaches the size 3, so the
        // text is refused.
        if (i + 2 >= text.size()) return std::nullopt;
        int hi = hexDigit(text[i + 1]);
        int lo = hexDigit(text[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // "%41" gives 4 * 16 + 1 = 65, the letter A.
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

// to_chars ignores the locale, so the decimal point stays a point on every system. It adds no
// terminator, hence the append up to end.
template <class T>
void appendNumber(std::string& out, T value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, ec == std::errc{} ? end : buffer);
}

// The whole text must be the number: "12x" stops before the x and is refused, as are an empty text
// and a value too large for T.
template <class T>
std::optional<T> parseNumber(std::string_view text) {
    T value{};
    const char* last = text.data() + text.size();
    auto [end, ec] = std::from_chars(text.data(), last, value);
    if (text.empty() || ec != std::errc{} || end != last) return std::nullopt;
    return value;
}

// The type letter decides how the text is read, so "1.5" is refused under i and accepted under f.
// An unknown letter is refused too.
std::optional<Value> parseValue(char type, std::string_view text) {
    switch (type) {
        case 'i':
            if (auto v = parseNumber<int>(text)) return Value{*v};
            return std::nullopt;
        case 'f':
            // The store never holds a non-finite float, so one in the file is damage.
            if (auto v = parseNumber<float>(text); v && std::isfinite(*v)) return Value{*v};
            return std::nullopt;
        case 's':
            if (auto v = decode(text)) return Value{std::move(*v)};
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

ReadResult fail(std::string error) {
    return {std::nullopt, std::move(error)};
}

}  // namespace

// An int 3 under the key "my level" becomes the line "i my%20level 3". An empty string leaves
// nothing after the second space, which read accepts.
std::string write(const Entries& entries) {
    std::string out;
    out.reserve(64 + entries.size() * 48);
    out += kHeader;
    out += '\n';
    for (const auto& [key, value] : entries) {
        if (const int* i = std::get_if<int>(&value)) {
            out += "i ";
            appendEncoded(out, key);
            out += ' ';
            appendNumber(out, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            out += "f ";
            appendEncoded(out, key);
            out += ' ';
            // The shortest form that reads back as the same float, bit for bit.
            appendNumber(out, *f);
        } else {
            // The last branch takes what is left to be a string; a further type in Value would
            // make std::get throw here.
            out += "s ";
            appendEncoded(out, key);
            out += ' ';
            appendEncoded(out, std::get<std::string>(value));
        }
        out += '\n';
    }
    out += "end ";
    appendNumber(out, entries.size());
    out += '\n';
    return out;
}

ReadResult read(std::string_view text) {
    Entries entries;
    std::size_t pos = 0;
    std::size_t lineNumber = 0;
    auto nextLine = [&](std::string_view& line) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) return false;  // a last line without its break is cut
        line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        return true;
    };

    std::string_view line;
    if (!nextLine(line) || line != kHeader) return fail("missing or unknown header");
    while (true) {
        if (!nextLine(line)) return fail("no end line (file cut short)");
        // An entry has its first space right after a single type letter, so it cannot be mistaken
        // for the end line.
        if (line.starts_with("end ")) break;
        // "T KEY VALUE": exactly two single spaces, since encoded fields hold none.
        std::size_t first = line.find(' ');
        // Without the check, npos + 1 would wrap to 0 and search from the start of the line.
        std::size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
        if (first != 1 || second == std::string_view::npos ||
            line.find(' ', second + 1) != std::string_view::npos) {
            return fail("malformed line " + std::to_string(lineNumber));
        }
        // In "i level 3" the spaces are at 1 and 7, so the key is the 5 characters from 2 and the
        // value starts at 8.
        auto key = decode(line.substr(first + 1, second - first - 1));
        auto value = parseValue(line[0], line.substr(second + 1));
        if (!key || !value) return fail("bad entry on line " + std::to_string(lineNumber));
        // emplace keeps the first entry and reports false when the key is already there; write
        // cannot produce such a file from a map with unique keys.
        if (!entries.emplace(std::move(*key), std::move(*value)).second) {
            return fail("duplicate key on line " + std::to_string(lineNumber));
        }
    }
    // The line still holds the end line that stopped the loop. Its count reveals entry lines that
    // were lost or added whole, which the checks on single lines cannot notice.
    auto count = parseNumber<std::size_t>(line.substr(4));
    if (!count || *count != entries.size()) return fail("end line does not match the entries");
    if (pos != text.size()) return fail("data after the end line");
    return {std::move(entries), {}};
}

}  // namespace engine::prefs_format
