/*
 * Writes RGBA images as PNG bytes and reads them back without a compression library. Encoding puts
 * a filter byte before each row, wraps the rows in a zlib stream of stored blocks, and places that
 * between a header and an end chunk. Decoding walks the chunks, joins the picture data, unwraps
 * the blocks and undoes the row filters, giving nothing as soon as a check fails. Both ways share
 * the big-endian integers and the two checksums: CRC-32 guards a chunk, Adler-32 the unwrapped
 * rows.
 */
#include "platform/render/png.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

constexpr std::uint8_t kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
// A stored block gives its length in 16 bits, so this is the most one can hold.
constexpr std::size_t kMaxStoredBlock = 65535;

// The CRC-32 remainder of each byte value, built once on the first call. The polynomial is
// bit-reversed because bits are taken lowest first.
const std::array<std::uint32_t, 256>& crcTable() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.insert(out.end(), {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                           static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)});
}

std::uint32_t get32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
           p[3];
}

void chunk(std::vector<std::uint8_t>& out, const char type[4],
           const std::vector<std::uint8_t>& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    // The checksum covers type and data but not the length, so its range starts after the length
    // is written.
    std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, crc32(out.data() + start, out.size() - start));
}

// Picks the neighbour nearest to a + b - c, with ties going to a, then b. For 50, 60, 50 the
// estimate is 60 and b is returned. The tie order is part of the format; changing it would decode
// wrong pixels.
int paeth(int a, int b, int c) {
    int p = a + b - c;
    int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

}  // namespace

std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc) {
    // Inverting on entry and exit lets a caller pass an earlier result as crc and carry on over
    // further bytes.
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i)
        crc = crcTable()[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
    return ~crc;
}

std::uint32_t adler32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t a = 1, b = 0;
    for (std::size_t i = 0; i < size; ++i) {
        // Reducing at each step keeps both sums below 65521, so they fit the two 16-bit halves of
        // the result; empty input gives 1.
        a = (a + data[i]) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

std::vector<std::uint8_t> encodePng(const Image& image) {
    std::vector<std::uint8_t> out(std::begin(kSignature), std::end(kSignature));
    std::vector<std::uint8_t> header;
    put32(header, static_cast<std::uint32_t>(image.width));
    put32(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
    chunk(out, "IHDR", header);

    // Rows with filter 0, then wrapped in a zlib stream of stored blocks.
    std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> raw;
    raw.reserve((stride + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);
        const std::uint8_t* row = image.pixels.data() + y * stride;
        raw.insert(raw.end(), row, row + stride);
    }
    std::vector<std::uint8_t> z = {0x78, 0x01};
    std::size_t pos = 0;
    // Runs at least once, so even empty rows get a final block. A 256 x 256 image has 256 * 1025 =
    // 262400 raw bytes: four full blocks and one of 260 marked last.
    do {
        std::size_t n = std::min(kMaxStoredBlock, raw.size() - pos);
        bool last = pos + n == raw.size();
        z.push_back(last ? 1 : 0);
        auto len = static_cast<std::uint16_t>(n);
        auto nlen = static_cast<std::uint16_t>(~len);
        z.insert(z.end(), {static_cast<std::uint8_t>(len), static_cast<std::uint8_t>(len >> 8),
                           static_cast<std::uint8_t>(nlen), static_cast<std::uint8_t>(nlen >> 8)});
        z.insert(z.end(), raw.begin() + pos, raw.begin() + pos + n);
        pos += n;
    } while (pos < raw.size());
    put32(z, adler32(raw.data(), raw.size()));
    chunk(out, "IDAT", z);
    chunk(out, "IEND", {});
    return out;
}

bool writePng(const std::filesystem::path& path, const Image& image) {
    if (image.empty()) return false;
    std::vector<std::uint8_t> bytes = encodePng(image);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

std::optional<Image> decodePng(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) return std::nullopt;
    std::size_t pos = 8;
    int width = 0, height = 0;
    std::vector<std::uint8_t> z;
    bool ended = false;
    while (pos + 12 <= bytes.size() && !ended) {
        std::uint32_t length = get32(&bytes[pos]);
        // The loop condition keeps this subtraction from wrapping; 12 counts the length, type and
        // checksum around the data. Testing here keeps the CRC pass below inside the buffer.
        if (length > bytes.size() - pos - 12) return std::nullopt;
        const std::uint8_t* type = &bytes[pos + 4];
        const std::uint8_t* data = type + 4;
        if (crc32(type, length + 4) != get32(data + length)) return std::nullopt;
        if (std::memcmp(type, "IHDR", 4) == 0) {
            if (length != 13 || data[8] != 8 || data[9] != 6 || data[12] != 0) return std::nullopt;
            width = static_cast<int>(get32(data));
            height = static_cast<int>(get32(data + 4));
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            // Picture data may be split over several chunks; the zlib stream is their contents
            // joined in order.
            z.insert(z.end(), data, data + length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            ended = true;
        }
        pos += 12 + length;
    }
    // Sizes beyond the int range turn negative in the cast and fail here, and the upper limit
    // bounds the image allocated below. Six bytes are the zlib header and its trailing checksum.
    if (!ended || width <= 0 || height <= 0 || width > 16384 || height > 16384 || z.size() < 6)
        return std::nullopt;

    std::vector<std::uint8_t> raw;
    std::size_t zp = 2;
    for (bool last = false; !last;) {
        if (zp + 5 > z.size()) return std::nullopt;
        std::uint8_t head = z[zp];
        if ((head & 0x06) != 0) return std::nullopt;  // only stored blocks
        last = head & 1;
        std::uint16_t len = static_cast<std::uint16_t>(z[zp + 1] | (z[zp + 2] << 8));
        std::uint16_t nlen = static_cast<std::uint16_t>(z[zp + 3] | (z[zp + 4] << 8));
        if (static_cast<std::uint16_t>(~len) != nlen || zp + 5 + len > z.size())
            return std::nullopt;
        raw.insert(raw.end(), z.begin() + zp + 5, z.begin() + zp + 5 + len);
        zp += 5 + len;
    }
    if (zp + 4 > z.size() || get32(&z[zp]) != adler32(raw.data(), raw.size())) return std::nullopt;

    std::size_t stride = static_cast<std::size_t>(width) * 4;
    if (raw.size() != (stride + 1) * height) return std::nullopt;
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        std::uint8_t filter = raw[y * (stride + 1)];
        const std::uint8_t* in = &raw[y * (stride + 1) + 1];
        std::uint8_t* row = &image.pixels[y * stride];
        const std::uint8_t* up = y > 0 ? row - stride : nullptr;
        for (std::size_t i = 0; i < stride; ++i) {
            // Left, upper and upper-left bytes come from finished output, not from the filtered
            // input, so rows and bytes must be handled in this order. Neighbours outside the
            // picture count as 0.
            int a = i >= 4 ? row[i - 4] : 0, b = up ? up[i] : 0, c = (up && i >= 4) ? up[i - 4] : 0;
            int predicted = 0;
            switch (filter) {
                case 0:
                    predicted = 0;
                    break;
                case 1:
                    predicted = a;
                    break;
                case 2:
                    predicted = b;
                    break;
                case 3:
                    predicted = (a + b) / 2;
                    break;
                case 4:
                    predicted = paeth(a, b, c);
                    break;
                default:
                    return std::nullopt;
            }
            // The sum wraps modulo 256, as the filters require: 250 + 10 gives 4.
            row[i] = static_cast<std::uint8_t>(in[i] + predicted);
        }
    }
    return image;
}

std::optional<Image> readPng(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
    return decodePng(bytes);
}

}  // namespace engine
