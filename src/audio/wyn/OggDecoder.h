#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct OggVorbis_File;

namespace wyn {

/// True when the bytes are one logical stream and nothing else: whole pages back to back from the first byte to the
/// last, each passing its checksum and none hiding another, all of the serial number of the first, which begins the
/// stream, and the last ends it. Wherever the Vorbis library seeks, it then meets these pages alone, and never takes
/// the file for a chain of streams: when a later stream of a chain fails to open, libvorbisidec 1.2.1 loses the list
/// of serial numbers that it made for it, which ov_clear cannot reach.
///
/// The capture pattern "OggS" may stand inside the pages, past their first bytes, up to four times in a whole file,
/// as it does by chance in genuine Vorbis about once in 4 GB; a file that holds it more often is refused. The bytes
/// that the check copies to look for pages are added to `copied`, where given: the bytes once, and four pages more at
/// most.
bool isOneWholeStream(std::string_view bytes, std::size_t* copied = nullptr);

/// Decodes an Ogg Vorbis file to interleaved 16-bit samples.
class OggDecoder {
public:
    static constexpr std::size_t kChunkSize = 65536;

    OggDecoder();
    virtual ~OggDecoder();

    /// Refuses a file that is damaged, cut short, or more than one stream. Past the check, which reads the whole file,
    /// it reads from the file as it goes, so it cannot decrypt.
    virtual bool prepare(const std::string& path, bool encrypted);
    virtual void clear();

    /// One read: the number of bytes, 0 at the end, negative after an error or when nothing is open.
    long decode(std::span<char> buffer);
    /// Falls short of the buffer only after an error, or at the end of a stream that does not loop or is empty.
    std::size_t decodeFill(std::span<char> buffer, bool loop);
    std::vector<char> decodeAll();

    bool isPositionEnd() const;
    void rewind();

    int getChannels() const { return channels_; }
    int getRate() const { return rate_; }

protected:
    /// Takes over a stream that has been opened.
    void adopt(std::unique_ptr<OggVorbis_File> stream);

private:
    std::unique_ptr<OggVorbis_File> stream_;
    int channels_ = 0;
    int rate_ = 0;
};

/// Decodes a file that it holds in memory, which may be an encrypted one.
class OggDecoderInMemory : public OggDecoder {
public:
    ~OggDecoderInMemory() override;

    /// Refuses a file that is damaged, cut short, or more than one stream.
    bool prepare(const std::string& path, bool encrypted) override;
    void clear() override;

    // How the Vorbis library reads the memory; `source` is the decoder.
    static std::size_t read(void* destination, std::size_t size, std::size_t count, void* source);
    static int seek(void* source, std::int64_t offset, int whence);
    static int close(void* source);
    static long tell(void* source);

private:
    static OggDecoderInMemory& getMyPtr(void* source);

    std::string data_;
    std::size_t position_ = 0;
};

}  // namespace wyn
