#include "platform/core/Resources.h"

#include "platform/core/MessageBox.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {

const ResourceSet* g_resources = nullptr;
// Every string of the current edition by id, built when the edition is set: texts are asked for on
// every card played, and a search through each chapter in turn cost more than the rest of the step.
// Each keeps its length, so that a text asked for is copied without being measured again. The ids
// of an edition lie in a few clusters: they index pages of a table directly, a page made only where
// some string lies; ids spread wider go by a hash.
constexpr int kPageBits = 8;
constexpr std::size_t kPageSlots = std::size_t{1} << kPageBits;
constexpr long long kMostPagedSpan = 1LL << 20;
using StringPage = std::array<std::string_view, kPageSlots>;
std::unordered_map<int, std::string_view> g_stringIndex;
std::vector<std::unique_ptr<StringPage>> g_stringPages;
bool g_stringsPaged = false;
int g_firstStringId = 0;
// Marks the slots without a string; a string without text is present and empty.
constexpr char kNoString = 0;
const std::string_view kAbsent(&kNoString, 0);

void IndexStrings(const ResourceSet* resources) {
    g_stringIndex.clear();
    g_stringPages.clear();
    g_stringsPaged = false;
    g_firstStringId = 0;
    if (!resources) return;
    std::size_t count = 0;
    long long lowest = 0, highest = -1;
    for (StringTable chapter : resources->strings) {
        count += chapter.size();
        if (chapter.empty()) continue;
        if (highest < lowest) lowest = chapter.front().id, highest = chapter.back().id;
        lowest = std::min<long long>(lowest, chapter.front().id);
        highest = std::max<long long>(highest, chapter.back().id);
    }
    g_stringsPaged = count > 0 && highest - lowest < kMostPagedSpan;
    if (g_stringsPaged) {
        g_firstStringId = static_cast<int>(lowest);
        g_stringPages.resize(static_cast<std::size_t>((highest - lowest) >> kPageBits) + 1);
    } else {
        g_stringIndex.reserve(count);
    }
    // An id in two chapters is the earlier chapter's.
    for (StringTable chapter : resources->strings) {
        for (const StringEntry& entry : chapter) {
            const std::string_view text = entry.text ? std::string_view(entry.text) : std::string_view();
            if (!g_stringsPaged) {
                g_stringIndex.emplace(entry.id, text);
                continue;
            }
            const auto offset = static_cast<std::size_t>(entry.id - g_firstStringId);
            std::unique_ptr<StringPage>& page = g_stringPages[offset >> kPageBits];
            if (!page) {
                page = std::make_unique<StringPage>();
                page->fill(kAbsent);
            }
            std::string_view& slot = (*page)[offset & (kPageSlots - 1)];
            if (slot.data() == kAbsent.data()) slot = text;
        }
    }
}

// The string of an id, or nothing when the edition has none.
const std::string_view* FindString(int id) {
    if (g_stringsPaged) {
        // An id below the first wraps round to a page far beyond the last.
        const auto offset = static_cast<std::size_t>(static_cast<long long>(id) - g_firstStringId);
        const std::size_t page = offset >> kPageBits;
        if (page >= g_stringPages.size() || !g_stringPages[page]) return nullptr;
        const std::string_view& slot = (*g_stringPages[page])[offset & (kPageSlots - 1)];
        return slot.data() == kAbsent.data() ? nullptr : &slot;
    }
    const auto it = g_stringIndex.find(id);
    return it == g_stringIndex.end() ? nullptr : &it->second;
}

}  // namespace

void SetResources(const ResourceSet* resources) {
    g_resources = resources;
    IndexStrings(resources);
    // Message boxes label their buttons in the edition's language.
    if (resources && resources->language) SetMessageBoxLanguage(resources->language);
}

const ResourceSet* CurrentResources() { return g_resources; }

std::string LoadString(int id) { return std::string(StringText(id)); }

std::string_view StringText(int id) {
    const std::string_view* text = FindString(id);
    return text ? *text : std::string_view();
}

bool HasString(int id) { return FindString(id) != nullptr; }

const MenuTemplate* FindMenu(int id) {
    return g_resources && g_resources->findMenu ? g_resources->findMenu(id) : nullptr;
}

const AcceleratorTable* FindAccelerators(int id) {
    return g_resources && g_resources->findAccelerators ? g_resources->findAccelerators(id) : nullptr;
}

const DialogTemplate* FindDialog(int id) {
    return g_resources && g_resources->findDialog ? g_resources->findDialog(id) : nullptr;
}

Bitmap LoadBitmap(int id) {
    const ResourceSet* resources = CurrentResources();
    if (!resources || !resources->makeBitmap) return {};
    return resources->makeBitmap(id);
}

}  // namespace platform
