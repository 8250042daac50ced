#include "plugin/entry/com/RegistryScript.h"

#include "libs/platform/ComError.h"
#include "libs/platform/Guard.h"

#include <iomanip>
#include <sstream>

namespace ovarin {
namespace {

using Key = RegistryScript::Key;

constexpr const wchar_t* kClasses = L"Software\\Classes";

/// Words are separated by white space, and may be quoted with ' to hold some.
class Parser {
public:
    Parser(std::string_view script, const RegistryScript::Replacements& replacements)
        : input_(std::wstring(script.begin(), script.end())), replacements_(replacements)
    {
        advance();
    }

    std::vector<Key> parse()
    {
        expect(L"HKCR");
        expect(L"{");
        readBody({kClasses, Key::Mark::noRemove, {}});
        return std::move(keys_);
    }

private:
    void readBody(Key key)
    {
        const std::size_t position = keys_.size();
        while (!accept(L"}")) {
            if (accept(L"val")) {
                const std::wstring name = take();
                expect(L"=");
                key.values[name] = takeText();
            } else {
                readKey(key.path);
            }
        }
        keys_.insert(keys_.begin() + position, std::move(key));
    }

    void readKey(const std::wstring& parent)
    {
        Key key;
        if (accept(L"NoRemove"))
            key.mark = Key::Mark::noRemove;
        else if (accept(L"ForceRemove"))
            key.mark = Key::Mark::forceRemove;
        key.path = parent + L'\\' + take();
        if (accept(L"="))
            key.values[L""] = takeText();

        if (accept(L"{"))
            readBody(std::move(key));
        else
            keys_.push_back(std::move(key));
    }

    std::wstring takeText()
    {
        expect(L"s");
        return take();
    }

    std::wstring take()
    {
        if (!input_)
            throw ComError(E_INVALIDARG);
        const auto replacement = replacements_.find(word_);
        std::wstring word = replacement == replacements_.end() ? word_ : replacement->second;
        advance();
        return word;
    }

    bool accept(std::wstring_view word)
    {
        if (!input_ || word_ != word)
            return false;
        advance();
        return true;
    }

    void expect(std::wstring_view word)
    {
        if (!accept(word))
            throw ComError(E_INVALIDARG);
    }

    void advance() { input_ >> std::quoted(word_, L'\''); }

    std::wistringstream input_;
    const RegistryScript::Replacements& replacements_;
    std::wstring word_;
    std::vector<Key> keys_;
};

void check(LSTATUS status)
{
    throwIfFailed(HRESULT_FROM_WIN32(status));
}

void deleteKey(HKEY hive, const Key& key)
{
    const LSTATUS status = RegDeleteTreeW(hive, key.path.c_str());
    check(status == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : status);
}

void writeKey(HKEY hive, const Key& key)
{
    HKEY handle = nullptr;
    check(RegCreateKeyExW(hive, key.path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &handle, nullptr));
    const ScopeExit close([handle] { RegCloseKey(handle); });

    for (const auto& [name, text] : key.values) {
        const auto bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
        check(RegSetValueExW(handle, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), bytes));
    }
}

} // namespace

RegistryScript::RegistryScript(std::string_view script, const Replacements& replacements)
    : keys_(Parser(script, replacements).parse())
{}

void RegistryScript::add(HKEY hive) const
{
    for (const Key& key : keys_) {
        if (key.mark == Key::Mark::forceRemove)
            deleteKey(hive, key);
        writeKey(hive, key);
    }
}

void RegistryScript::remove(HKEY hive) const
{
    for (const Key& key : keys_) {
        if (key.mark != Key::Mark::noRemove)
            deleteKey(hive, key);
    }
}

} // namespace ovarin
