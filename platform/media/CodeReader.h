#pragma once

#include "platform/media/GreyFrame.h"
#include "platform/media/MetadataObject.h"

#include <memory>
#include <vector>

namespace platform {

// How the reader gives a QR code's text: converted to UTF-8 from the character set it guesses, or
// the bytes as encoded.
enum class QRCodeText { Guessed, BytesAsEncoded };

// Finds machine-readable codes in grey camera frames (the zbar library). One reader is kept for a
// stream of frames; it is not shared between threads.
class CodeReader {
public:
    explicit CodeReader(QRCodeText qrText = QRCodeText::Guessed);
    ~CodeReader();
    CodeReader(const CodeReader&) = delete;
    CodeReader& operator=(const CodeReader&) = delete;

    // The codes in the frame, in the order the library reports them: the type, the text (none when
    // empty) and the bounds of the points where it was read, in frame pixels. None for an empty
    // frame or one whose bytes do not match its size.
    std::vector<MetadataObject> read(const GreyFrame& frame);

private:
    struct Library;
    std::unique_ptr<Library> library_;
};

// The types this build of the library reads, in the order of MetadataObjectType. Aztec is never
// among them, and PDF417 only when the library was built with its decoder.
std::vector<MetadataObjectType> readableMetadataObjectTypes();

} // namespace platform
