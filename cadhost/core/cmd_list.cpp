// LIST: opens the text window, takes a selection, prints each object's listing
// and pauses after every page with the prompt the tools answer with Enter.
#include <algorithm>

#include "cadhost/core/commands.h"
#include "cadhost/core/listing.h"
#include "cadhost/core/text_util.h"

namespace cadhost::core {

namespace {

constexpr std::u16string_view kPagePrompt = u"続けるには［Enter］キーを押してください:   ";

class ListCommand : public Command {
  public:
    Step Start(Session& s) override {
        // The text window opens before the first prompt.
        s.showTextWindow();
        return Step::Continue;
    }
    std::u16string Prompt() const override {
        return paging_ ? std::u16string(kPagePrompt) : std::u16string(u"オブジェクトを選択: ");
    }
    // Clicks are awaited only while selecting; keywords and page answers are typed.
    Wants Waits() const override { return selecting_ ? Wants::Selection : Wants::Typing; }

    // Clicked objects: "N 個を検出" after the prompt.
    Step Selected(Session& s, const std::vector<int>& numbers, bool finished) override {
        // Clicks that come after the selection has ended are ignored.
        if (!selecting_) {
            return Step::Continue;
        }
        int found = Add(s, numbers);
        // The count is of newly added objects only, echoed after the prompt.
        s.Print(Prompt() + Ascii(std::to_string(found)) + u" 個を検出");
        if (!finished) {
            return Step::Continue;
        }
        s.Print(Prompt());
        return EndSelection(s);
    }

    Step Answer(Session& s, std::u16string_view typed) override {
        // While paging, any answer, text included, prints the next page.
        if (paging_) {
            paging_ = false;
            return Output(s);
        }
        std::u16string keyword = OptionKeyword(typed);
        if (keyword.empty()) {
            return EndSelection(s);
        }
        std::vector<int> numbers;
        if (keyword == u"ALL") {
            for (const auto& e : s.drawing.Entities()) {
                if (!e.erased) {
                    numbers.push_back(e.number);
                }
            }
        } else if (keyword == u"L" || keyword == u"LAST") {
            const auto& all = s.drawing.Entities();
            // LAST is the newest non-erased entity, found by scanning the entities in reverse
            // order.
            auto it = std::find_if(all.rbegin(), all.rend(), [](const Entity& e) { return !e.erased; });
            if (it != all.rend()) {
                numbers.push_back(it->number);
            }
        } else {
            s.Print(u"*無効な選択*");
            return Step::Continue;
        }
        s.Print(Ascii(std::to_string(Add(s, numbers))) + u" 個を検出");
        return Step::Continue;
    }

  private:
    int Add(Session& s, const std::vector<int>& numbers) {
        int found = 0;
        for (int n : numbers) {
            // Numbers not found and numbers already chosen are skipped: [3,3,7] with 7 missing
            // counts 1.
            if (s.drawing.FindEntity(n) && std::find(chosen_.begin(), chosen_.end(), n) == chosen_.end()) {
                chosen_.push_back(n);
                ++found;
            }
        }
        return found;
    }

    Step EndSelection(Session& s) {
        selecting_ = false;
        // Listings are gathered in the order the objects were chosen.
        for (int n : chosen_) {
            if (const Entity* e = s.drawing.FindEntity(n)) {
                std::vector<std::u16string> lines = ListEntity(*e);
                lines_.insert(lines_.end(), lines.begin(), lines.end());
            }
        }
        return Output(s);
    }

    // Prints the next page; pauses when more follows.
    Step Output(Session& s) {
        // The page holds at least one line, even when the limit is zero or negative.
        const std::size_t page = static_cast<std::size_t>(std::max(1, s.drawing.GetLimits().listPageLines));
        std::size_t end = std::min(lines_.size(), next_ + page);
        for (; next_ < end; ++next_) {
            s.Print(lines_[next_]);
        }
        // When lines remain, the page prompt waits for an answer, which calls Output again.
        if (next_ < lines_.size()) {
            paging_ = true;
            return Step::Continue;
        }
        return Step::Done;
    }

    bool selecting_ = true;
    bool paging_ = false;
    std::vector<int> chosen_;
    std::vector<std::u16string> lines_;
    std::size_t next_ = 0;
};

}  // namespace

std::unique_ptr<Command> MakeListCommand() {
    return std::make_unique<ListCommand>();
}

}  // namespace cadhost::core
