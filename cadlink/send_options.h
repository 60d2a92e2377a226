// How the tools send their drawings to the CAD, chosen in the settings window
// 「設定」 and kept in a section of its own of the shared settings file, so that the
// four tools send alike.
//
//   paceToCad   after each send, wait until the CAD's command line shows the idle
//               prompt again, instead of the fixed pauses (a CAD slower than a pause
//               gets no input while it is busy; a fast one is not kept waiting)
//   undoGroup   enclose each drawing action in the CAD's undo group, so that one U
//               in the CAD takes the whole action back
//
// Both are off unless stored as "1": a stored value that is not one of the choices
// (from an edited file, say) reads as off, and the tools send as they always did.
#pragma once
#include "platform/profile.h"

namespace cadlink {

struct SendOptions {
    bool paceToCad = false;
    bool undoGroup = false;
    friend bool operator==(const SendOptions&, const SendOptions&) = default;
};

inline constexpr char16_t kSendOptionsSection[] = u"SendToCad";
inline constexpr char16_t kPaceToCadKey[] = u"PaceToCad";
inline constexpr char16_t kUndoGroupKey[] = u"UndoGroup";

[[nodiscard]] SendOptions ReadSendOptions(platform::Profile& profile);
void WriteSendOptions(platform::Profile& profile, const SendOptions& options);

}  // namespace cadlink
