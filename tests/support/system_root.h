// A system of a test's own, whose settings the test writes at their real path as root, without touching the machine's.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zam::test {

// Runs `step` in a child process whose root folder is the current folder, where it is root and owns what it makes.
// Where the test runs as root, the child only changes its root folder; elsewhere it first makes a user namespace of
// its own, in which the user who runs the test is root. The step's checks are the test's: a failure is shown as the
// child meets it, and then the test fails. Nothing runs where neither can be had: this then says why, for a skip.
[[nodiscard]] std::optional<std::string> in_a_system_of_its_own(const std::function<void()>& step);

// Within such a step: ends it, and the test is skipped for this reason.
[[noreturn]] void skip_in_the_child(const std::string& why);

// Within such a step: /etc/xdg/zam/ZAM10.ini holds `text`, as an administrator leaves it: mode 0644, in folders of
// mode 0755, all root's. Anywhere else it throws, so that no test can write the machine's own settings.
void put_system_settings(std::string_view text);

// While one lives, its process keeps the rights of its user over files, but not those of root beyond them: a folder
// that its user may not list, it may not list either, even as root.
class WithoutRootsRightsOverFiles {
public:
    WithoutRootsRightsOverFiles();
    WithoutRootsRightsOverFiles(const WithoutRootsRightsOverFiles&) = delete;
    ~WithoutRootsRightsOverFiles();

private:
    unsigned effective_ = 0;
};

}  // namespace zam::test
