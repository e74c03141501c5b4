#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <link.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace zam {
namespace {

// Where the loader looks for the libraries that an object loaded in this program needs.
std::vector<std::string> search_path(void* object) {
    Dl_serinfo size{};
    if (dlinfo(object, RTLD_DI_SERINFOSIZE, &size) != 0) throw std::runtime_error(dlerror());
    std::vector<char> room(size.dls_size);
    auto* info = reinterpret_cast<Dl_serinfo*>(room.data());
    if (dlinfo(object, RTLD_DI_SERINFOSIZE, info) != 0 || dlinfo(object, RTLD_DI_SERINFO, info) != 0) {
        throw std::runtime_error(dlerror());
    }
    std::vector<std::string> folders;
    for (unsigned int i = 0; i < info->dls_cnt; ++i) folders.emplace_back(info->dls_serpath[i].dls_name);
    return folders;
}

std::vector<std::string> loaded_libraries() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* names) {
            if (info->dlpi_name[0] == '/') static_cast<std::vector<std::string>*>(names)->push_back(info->dlpi_name);
            return 0;
        },
        &names);
    return names;
}

// A folder that is not named from the root is the one the program was started in, or one below it: a library that
// anybody left there would be loaded in place of the system's. This program and the layers' library are built as the
// real program and all of its libraries are.
TEST(Loading, LibrariesAreLookedForOnlyInFoldersNamedFromTheRoot) {
    std::vector<std::pair<std::string, void*>> objects = {{"the program", dlopen(nullptr, RTLD_LAZY)}};
    for (const std::string& name : loaded_libraries())
        objects.emplace_back(name, dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD));
    EXPECT_THAT(loaded_libraries(), testing::Contains(testing::EndsWith("/libZAM.so")));
    for (const auto& [name, object] : objects) {
        ASSERT_NE(object, nullptr) << name;
        for (const std::string& folder : search_path(object)) {
            EXPECT_TRUE(folder.starts_with('/')) << name << " looks in \"" << folder << '"';
        }
        dlclose(object);
    }
}

}  // namespace
}  // namespace zam
