// Reading the texts the programs show out of their sources, and the text of the help
// pages, so that one can be looked up in the other.
//
//   ScanLiterals   the Japanese string literals of one source file (adjacent literals
//                  joined, comments and control captions left out), each with its line
//   FixedParts     the pieces of a literal a reader meets as they are: split at line
//                  breaks and "|", trimmed, only those with a Japanese letter
//   PageText       what a help page says: tags and their style/script contents dropped,
//                  character references decoded
//   Squeezed       a text without its ASCII blanks, so that a line break in the page or
//                  an extra blank in the message does not decide the match
//   ReadExemptions the reviewed list of texts the help need not quote
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kndr_help {

struct Literal {
    int line = 0;      // where the (first) literal starts
    std::string text;  // UTF-8, escapes decoded, adjacent literals joined
};

// Literals that are arguments of these calls label a control (a caption, a grid
// heading, a hint, a font name): the help names controls, it does not quote them all.
[[nodiscard]] bool IsControlTextCall(std::string_view callee);

[[nodiscard]] std::vector<Literal> ScanLiterals(std::string_view source);

[[nodiscard]] bool HasJapaneseLetter(std::string_view text);
[[nodiscard]] std::vector<std::string> FixedParts(std::string_view text);

[[nodiscard]] std::string PageText(std::string_view html);
[[nodiscard]] std::string Squeezed(std::string_view text);

// One line of the list: "text<TAB>TEXT<TAB>reason" (a literal, as joined, that the
// help need not quote) or "path<TAB>PREFIX<TAB>reason" (source files under PREFIX
// hold no text shown to the user). "#" lines and empty lines are comments.
struct Exemption {
    enum class Kind { Text, Path } kind = Kind::Text;
    std::string what;
    std::string reason;
    int line = 0;
};
struct ExemptionList {
    std::vector<Exemption> entries;
    std::vector<std::string> faults;  // lines that are no entry, entries without a reason
};
[[nodiscard]] ExemptionList ReadExemptions(std::string_view content);

}  // namespace kndr_help
