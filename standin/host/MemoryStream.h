#pragma once

#include "platform/host/Stream.h"

#include <string>
#include <vector>

namespace standin {

using Bytes = std::vector<uint8>;

/// A stream over bytes in memory, numbers with their low byte first. It may live on the stack.
class MemoryStream : public CLXUnknown<ILXStream> {
public:
    struct Annotation {
        std::size_t offset;
        std::string text;

        bool operator==(const Annotation&) const = default;
    };

    /// A stream that writes.
    MemoryStream() : CLXUnknown(nullptr) {}
    /// A stream that reads the bytes.
    explicit MemoryStream(Bytes bytes) : MemoryStream(nullptr, std::move(bytes)) {}
    MemoryStream(ILXUnknown* boss, Bytes bytes) : CLXUnknown(boss), fBytes(std::move(bytes)), fIsReading(true)
    {
    }

    const Bytes& GetBytes() const { return fBytes; }
    const std::vector<Annotation>& GetAnnotations() const { return fAnnotations; }

    bool16 IsReading() const override { return fIsReading; }
    bool16 HasFailed() const override { return fHasFailed; }
    bool16 Expect(int64 byteCount) override;
    void XferBytes(void* bytes, int32 count) override;
    void Annotate(const char* text) override;

private:
    Bytes fBytes;
    std::vector<Annotation> fAnnotations;
    std::size_t fPosition = 0;
    bool fIsReading = false;
    bool fHasFailed = false;
};

/// What one implementation of a boss writes.
Bytes Write(const ILXUnknown* object, LXIID iid);
/// Has one implementation of a boss read the bytes, and answers whether they were enough.
bool Read(const ILXUnknown* object, LXIID iid, Bytes bytes);

} // namespace standin
