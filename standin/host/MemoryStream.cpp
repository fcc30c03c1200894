/*
 * Moves bytes into or out of a vector in order, depending on whether the stream was made to write
 * or to read, and wraps that for a single implementation of a boss.
 */
#include "standin/host/MemoryStream.h"

#include "standin/host/Bosses.h"

namespace standin {

bool16 MemoryStream::Expect(int64 byteCount)
{
    // Once set, the failure stays, so later reads are refused too, even if they would fit.
    if (byteCount < 0 || byteCount > static_cast<int64>(fBytes.size() - fPosition))
        fHasFailed = true;
    return !fHasFailed;
}

void MemoryStream::XferBytes(void* bytes, int32 count)
{
    auto* first = static_cast<uint8*>(bytes);
    if (!fIsReading) {
        std::copy_n(first, count, std::back_inserter(fBytes));
    } else if (Expect(count)) {
        // Reached only if all the bytes asked for are there; otherwise neither the target nor the
        // position changes.
        std::copy_n(fBytes.begin() + fPosition, count, first);
        fPosition += count;
    }
}

void MemoryStream::Annotate(const char* text)
{
    if (!fIsReading)
        fAnnotations.push_back({fBytes.size(), text});
}

Bytes Write(const ILXUnknown* object, LXIID iid)
{
    MemoryStream stream;
    ReadWriteImplementation(object, iid, &stream);
    return stream.GetBytes();
}

bool Read(const ILXUnknown* object, LXIID iid, Bytes bytes)
{
    MemoryStream stream{std::move(bytes)};
    ReadWriteImplementation(object, iid, &stream);
    // Bytes left unread do not count as a failure.
    return !stream.HasFailed();
}

} // namespace standin
