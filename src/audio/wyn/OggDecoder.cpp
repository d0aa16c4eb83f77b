#include "audio/wyn/OggDecoder.h"

#include <algorithm>
#include <cstdio>

#include <tremor/ivorbisfile.h>

#include "audio/wyn/Resource.h"
#include "engine/services/FileUtils.h"
#include "util/Settings.h"

namespace wyn {
namespace {

/// True when every page passes its checksum and the last one ends the stream.
bool isIntact(const std::string& bytes) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    const auto size = static_cast<long>(bytes.size());
    if (char* buffer = ogg_sync_buffer(&sync, size)) {
        bytes.copy(buffer, bytes.size());
        ogg_sync_wrote(&sync, size);
    }

    bool ended = false;
    ogg_page page;
    while (ogg_sync_pageout(&sync, &page) == 1) ended = ogg_page_eos(&page) != 0;
    ogg_sync_clear(&sync);
    return ended;
}

}  // namespace

OggDecoder::OggDecoder() = default;

OggDecoder::~OggDecoder() { OggDecoder::clear(); }

bool OggDecoder::prepare(const std::string& path, bool) {
    clear();
    std::FILE* file = std::fopen(engine::FileUtils::getInstance()->fullPathForFilename(path).c_str(), "rb");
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
    if (!isIntact(data_) || ov_open_callbacks(this, stream.get(), nullptr, 0, {read, seek, close, tell}) != 0) {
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
