#pragma once

#include <string>
#include <utility>
#include <vector>

// The form a script reads through the script API, in plain data: the host
// answers from its own form as it is at the moment of each call, and may live
// in a module of its own. EmptyScriptForm is the form of a script run
// without one.
class ScriptForm {
public:
    static constexpr int CommandSlotCount = 32;

    // An item as a TMIDPComponent record holds it, fields by member name.
    struct Item {
        std::vector<std::pair<std::string, std::u16string>> texts;
        std::vector<std::pair<std::string, bool>> flags;
        int top = 0;
        int bottom = 0;
        bool selected = false;
    };

    struct Command {
        std::u16string caption;
        std::u16string priority;
        std::u16string ctype;
    };

    virtual ~ScriptForm() = default;

    virtual std::u16string formName() const = 0;
    virtual std::u16string formLabel() const = 0;
    virtual std::u16string tickerText() const = 0;

    virtual int itemCount() const = 0;
    // 0 <= index < itemCount()
    virtual Item item(int index) const = 0;

    // The used command slots, which stand before the first free one.
    virtual int commandCount() const = 0;
    // 1 <= slot <= CommandSlotCount; a free slot gives empty texts.
    virtual Command command(int slot) const = 0;
};

class EmptyScriptForm final : public ScriptForm {
public:
    std::u16string formName() const override { return {}; }
    std::u16string formLabel() const override { return {}; }
    std::u16string tickerText() const override { return {}; }
    int itemCount() const override { return 0; }
    Item item(int) const override { return {}; }
    int commandCount() const override { return 0; }
    Command command(int) const override { return {}; }
};
