/*
 * Gives each message-box button set and answer its enumerator's name as text; a value outside the
 * enumerations falls through the switch and reads as "OK".
 */
#include "platform/dialogs.h"

namespace platform {

const char* ToString(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::OK: return "OK";
        case MessageButtons::YesNo: return "YesNo";
        case MessageButtons::YesNoCancel: return "YesNoCancel";
        case MessageButtons::OKCancel: return "OKCancel";
    }
    return "OK";
}

const char* ToString(MessageAnswer answer) {
    switch (answer) {
        case MessageAnswer::OK: return "OK";
        case MessageAnswer::Yes: return "Yes";
        case MessageAnswer::No: return "No";
        case MessageAnswer::Cancel: return "Cancel";
    }
    return "OK";
}

}  // namespace platform
