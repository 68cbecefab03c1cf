#include "platform/core/Resources.h"

#include "platform/core/MessageBox.h"

#include <string_view>
#include <unordered_map>

namespace platform {

namespace {

const ResourceSet* g_resources = nullptr;
// Every string of the current edition by id, built when the edition is set: texts are asked for on
// every card played, and a search through each chapter in turn cost more than the rest of the step.
// Each keeps its length, so that a text asked for is copied without being measured again.
std::unordered_map<int, std::string_view> g_stringIndex;

void IndexStrings(const ResourceSet* resources) {
    g_stringIndex.clear();
    if (!resources) return;
    std::size_t count = 0;
    for (StringTable chapter : resources->strings) count += chapter.size();
    g_stringIndex.reserve(count);
    // An id in two chapters is the earlier chapter's.
    for (StringTable chapter : resources->strings)
        for (const StringEntry& entry : chapter)
            g_stringIndex.emplace(entry.id, entry.text ? std::string_view(entry.text) : std::string_view());
}

}  // namespace

void SetResources(const ResourceSet* resources) {
    g_resources = resources;
    IndexStrings(resources);
    // Message boxes label their buttons in the edition's language.
    if (resources && resources->language) SetMessageBoxLanguage(resources->language);
}

const ResourceSet* CurrentResources() { return g_resources; }

std::string LoadString(int id) {
    const auto it = g_stringIndex.find(id);
    return it == g_stringIndex.end() ? std::string() : std::string(it->second);
}

bool HasString(int id) { return g_stringIndex.contains(id); }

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
