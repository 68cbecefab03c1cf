#include "platform/core/Resources.h"

#include "platform/core/MessageBox.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {

const ResourceSet* g_resources = nullptr;
// Every string of the current edition by id, built when the edition is set: texts are asked for on
// every card played, and a search through each chapter in turn cost more than the rest of the step.
// Each keeps its length, so that a text asked for is copied without being measured again. The ids
// of an edition lie close together, so they index a table directly; ids spread wider go by a hash.
std::unordered_map<int, std::string_view> g_stringIndex;
std::vector<std::string_view> g_stringTable;
int g_firstStringId = 0;
constexpr long long kMostTableSlots = 1 << 17;
// Marks the table's slots without a string; a string without text is present and empty.
constexpr char kNoString = 0;
const std::string_view kAbsent(&kNoString, 0);

void IndexStrings(const ResourceSet* resources) {
    g_stringIndex.clear();
    g_stringTable.clear();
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
    const bool table = count > 0 && highest - lowest < kMostTableSlots;
    if (table) {
        g_firstStringId = static_cast<int>(lowest);
        g_stringTable.assign(static_cast<std::size_t>(highest - lowest + 1), kAbsent);
    } else {
        g_stringIndex.reserve(count);
    }
    // An id in two chapters is the earlier chapter's.
    for (StringTable chapter : resources->strings) {
        for (const StringEntry& entry : chapter) {
            const std::string_view text = entry.text ? std::string_view(entry.text) : std::string_view();
            if (!table) {
                g_stringIndex.emplace(entry.id, text);
                continue;
            }
            std::string_view& slot = g_stringTable[static_cast<std::size_t>(entry.id - g_firstStringId)];
            if (slot.data() == kAbsent.data()) slot = text;
        }
    }
}

// The string of an id, or nothing when the edition has none.
const std::string_view* FindString(int id) {
    if (!g_stringTable.empty()) {
        const auto slot = static_cast<std::size_t>(static_cast<long long>(id) - g_firstStringId);
        if (slot >= g_stringTable.size() || g_stringTable[slot].data() == kAbsent.data()) return nullptr;
        return &g_stringTable[slot];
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
