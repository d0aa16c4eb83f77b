#include "audio/wyn/OggDecoder.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include <tremor/ivorbisfile.h>

#include "audio/wyn/Resource.h"
#include "engine/services/FileUtils.h"
#include "util/Settings.h"

namespace wyn {
namespace {

/// The largest page that Ogg can frame: its header with 255 segments of 255 bytes.
constexpr std::size_t kLargestPage = 27 + 255 + 255 * 255;

/// The pages at the front of some bytes, one after the other.
class Pages {
public:
    /// Adds the bytes that it copies to `copied`, where given.
    Pages(std::string_view bytes, std::size_t* copied) {
        ogg_sync_init(&sync_);
        const auto size = static_cast<long>(bytes.size());
        if (char* buffer = ogg_sync_buffer(&sync_, size)) {
            bytes.copy(buffer, bytes.size());
            ogg_sync_wrote(&sync_, size);
            if (copied) *copied += bytes.size();
        }
    }
    ~Pages() { ogg_sync_clear(&sync_); }
    Pages(const Pages&) = delete;
    Pages& operator=(const Pages&) = delete;

    /// The size of the next page, which it gives, or 0 where the bytes end or no whole page starts.
    long next(ogg_page& page) { return std::max(ogg_sync_pageseek(&sync_, &page), 0L); }

private:
    ogg_sync_state sync_;
};

/// The most capture patterns that may stand inside the pages of a file, past their first bytes. Genuine Vorbis holds
/// one by chance in about 4 GB, and each costs the check a page's worth of copying and checksumming, so a file that
/// holds more is refused before that work can grow with its size.
constexpr int kMostInnerPatterns = 4;

/// True when a page that passes its checksum starts inside the given one, past its own first byte, or when the
/// capture patterns there take the last of `patternsLeft`.
bool hidesPage(std::string_view bytes, std::size_t at, std::size_t size, int& patternsLeft, std::size_t* copied) {
    for (std::size_t hit = bytes.find("OggS", at + 1); hit < at + size; hit = bytes.find("OggS", hit + 1)) {
        if (patternsLeft-- == 0) return true;
        ogg_page page;
        if (Pages(bytes.substr(hit, kLargestPage), copied).next(page) > 0) return true;
    }
    return false;
}

}  // namespace

bool isOneWholeStream(std::string_view bytes, std::size_t* copied) {
    Pages pages(bytes, copied);
    ogg_page page;
    std::size_t at = 0;
    int serial = 0;
    int patternsLeft = kMostInnerPatterns;
    bool ended = false;
    for (long size; !ended && (size = pages.next(page)) > 0; at += static_cast<std::size_t>(size)) {
        if (at == 0) serial = ogg_page_serialno(&page);
        const bool begins = ogg_page_bos(&page) != 0;
        if (begins != (at == 0) || ogg_page_serialno(&page) != serial) return false;
        if (hidesPage(bytes, at, static_cast<std::size_t>(size), patternsLeft, copied)) return false;
        ended = ogg_page_eos(&page) != 0;
    }
    return ended && at == bytes.size();
}

OggDecoder::OggDecoder() = default;

OggDecoder::~OggDecoder() { OggDecoder::clear(); }

bool OggDecoder::prepare(const std::string& path, bool) {
    clear();
    const std::string fullPath = engine::FileUtils::getInstance()->fullPathForFilename(path);
    if (!isOneWholeStream(engine::FileUtils::readFullPath(fullPath).value_or(""))) return false;
    std::FILE* file = std::fopen(fullPath.c_str(), "rb");
    if (!file) return false;

    // From a successful open on, the stream owns the file.
    auto stream = std::make_unique<OggVorbis_File>();
    if (ov_open(file, stream.get(), nullptr, 0) != 0) {
        std::fclose(file);
        return false;
    }
    adopt(std::move(stream));
    return true;
}

void OggDecoder::adopt(std::unique_ptr<OggVorbis_File> stream) {
    stream_ = std::move(stream);
    const vorbis_info* info = ov_info(stream_.get(), -1);
    channels_ = info->channels;
    rate_ = static_cast<int>(info->rate);
}

void OggDecoder::clear() {
    if (stream_) ov_clear(stream_.get());
    stream_.reset();
    channels_ = 0;
    rate_ = 0;
}

long OggDecoder::decode(std::span<char> buffer) {
    int section = 0;
    return stream_ ? ov_read(stream_.get(), buffer.data(), static_cast<int>(buffer.size()), &section) : -1;
}

std::size_t OggDecoder::decodeFill(std::span<char> buffer, bool loop) {
    std::size_t total = 0;
    while (total < buffer.size()) {
        long count = decode(buffer.subspan(total));
        if (count == 0 && loop) {
            rewind();
            count = decode(buffer.subspan(total));
        }
        if (count <= 0) break;
        total += count;
    }
    return total;
}

std::vector<char> OggDecoder::decodeAll() {
    // The length that the file claims is not trusted with an allocation.
    std::vector<char> samples;
    std::vector<char> chunk(kChunkSize);
    for (long count = decode(chunk); count > 0; count = decode(chunk)) {
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + count);
    }
    return samples;
}

bool OggDecoder::isPositionEnd() const {
    return !stream_ || ov_pcm_tell(stream_.get()) >= ov_pcm_total(stream_.get(), -1);
}

void OggDecoder::rewind() {
    if (stream_) ov_time_seek(stream_.get(), 0);
}

OggDecoderInMemory::~OggDecoderInMemory() { OggDecoderInMemory::clear(); }

bool OggDecoderInMemory::prepare(const std::string& path, bool encrypted) {
    clear();
    data_ = encrypted ? Resource::createString(path, Util::Settings::current().passPhrase)
                      : engine::FileUtils::getInstance()->read(path).value_or("");

    auto stream = std::make_unique<OggVorbis_File>();
    if (!isOneWholeStream(data_) || ov_open_callbacks(this, stream.get(), nullptr, 0, {read, seek, close, tell}) != 0) {
        clear();
        return false;
    }
    adopt(std::move(stream));
    return true;
}

void OggDecoderInMemory::clear() {
    OggDecoder::clear();
    data_ = std::string();
    position_ = 0;
}

OggDecoderInMemory& OggDecoderInMemory::getMyPtr(void* source) { return *static_cast<OggDecoderInMemory*>(source); }

std::size_t OggDecoderInMemory::read(void* destination, std::size_t size, std::size_t count, void* source) {
    if (!destination || size == 0) return 0;
    auto& self = getMyPtr(source);
    const std::size_t items = std::min(count, (self.data_.size() - self.position_) / size);
    self.position_ += self.data_.copy(static_cast<char*>(destination), items * size, self.position_);
    return items;
}

int OggDecoderInMemory::seek(void* source, std::int64_t offset, int whence) {
    auto& self = getMyPtr(source);
    const auto length = static_cast<std::int64_t>(self.data_.size());
    std::int64_t origin = 0;
    if (whence == SEEK_CUR) {
        origin = tell(source);
    } else if (whence == SEEK_END) {
        origin = length;
    } else if (whence != SEEK_SET) {
        return -1;
    }
    const std::int64_t step = std::clamp(offset, -origin, length - origin);
    self.position_ = origin + step;
    return step == offset ? 0 : -1;
}

int OggDecoderInMemory::close(void*) { return 0; }

long OggDecoderInMemory::tell(void* source) { return static_cast<long>(getMyPtr(source).position_); }

}  // namespace wyn
