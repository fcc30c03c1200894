#pragma once

#include "platform/host/Commands.h"

#include <memory>

// What the closing of a document answers when it is refused: where it may be cancelled, and where not.
inline constexpr ErrorCode kCloseCancelledError = 2;
inline constexpr ErrorCode kCloseRefusedError = 0x16341;

inline constexpr ClassID kCloseDocumentCmdBoss{0x107};
/// Deletes the objects of its item list from their database.
inline constexpr ClassID kDeleteObjectsCmdBoss{0x155};

/// How much an operation may ask of the user.
enum UserInteraction : int32 { kFullInteraction = 2 };

class ICloseCheckUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x16149};

    /// Whether ICloseRefusalUtils has a say in the closing of this document.
    virtual bool16 NeedsCloseCheck(const UIDRef& document) const = 0;
};

class ICloseRefusalUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x16445};

    enum Verdict : int32 { kAllowed = 0, kRefused = 1 };

    /// Whether a command of the class may run on the document now.
    virtual Verdict CheckCommand(const UIDRef& document, ClassID command, UserInteraction interaction) = 0;
};

/// Closes documents of one kind.
class IDocumentCloser : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IDocumentCloser");

    /// Closes the document with all its presentations. A failure sets the global error code.
    virtual void Close(const UIDRef& document, UserInteraction interaction, bool16 allowCancel,
                       bool16 schedule) = 0;
};

class IDocumentClosingUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x15F};

    /// Null when nobody knows how to close it.
    virtual InterfacePtr<IDocumentCloser> QueryCloser(const UIDRef& document) const = 0;
};

class UIDListUtils {
public:
    /// The command takes the list over.
    static void SetItemList_Deprecated(ICommand* command, std::unique_ptr<UIDList> items)
    {
        command->SetItemList(*items);
    }
};
