// Every allocation of the bench is counted, so that a frame can be held to what it allocates. On request, the call
// stacks that allocate are noted too, to find where a frame's allocations come from.

#include "bench/allocations.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include <cxxabi.h>
#include <execinfo.h>
#include <fmt/core.h>
#include <link.h>

namespace {

std::atomic<std::uint64_t> allocations{0};

/// The frames of a stack that are kept, counted from the caller of `operator new`.
constexpr int kStackDepth = 14;
/// Enough for a few hundred busy frames; what comes after is dropped.
constexpr std::size_t kMostStacks = 1 << 19;

using Stack = std::array<void*, kStackDepth>;

std::atomic<bool> noting{false};
std::atomic<std::size_t> notedStacks{0};
/// Written only inside `operator new`, which must not allocate, so it is set aside once.
Stack* stacks = nullptr;
thread_local bool inNote = false;

void Note() {
    if (!noting.load(std::memory_order_relaxed) || inNote) return;
    const std::size_t slot = notedStacks.fetch_add(1, std::memory_order_relaxed);
    if (slot >= kMostStacks) return;
    inNote = true;
    std::array<void*, kStackDepth + 2> frames{};
    const int depth = backtrace(frames.data(), static_cast<int>(frames.size()));
    // Leaves out Note and operator new.
    Stack& stack = stacks[slot];
    stack.fill(nullptr);
    for (int i = 2; i < depth; ++i) stack[i - 2] = frames[i];
    inNote = false;
}

// Kept out of line: the containers below would otherwise see their memory come from malloc and go back to delete.
[[gnu::noinline]] void* Allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    Note();
    return std::malloc(size == 0 ? 1 : size);
}

/// Where the executable is loaded, so that its addresses can be looked up in the file.
std::uintptr_t LoadAddress() {
    std::uintptr_t address = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* found) {
            *static_cast<std::uintptr_t*>(found) = info->dlpi_addr;
            return 1;  // The first object is the executable itself.
        },
        &address);
    return address;
}

/// The library and the exported function that an address lies in, as far as they are known.
std::string NameInLibrary(void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || !info.dli_fname) return fmt::format("{}", address);
    const std::string library = std::filesystem::path(info.dli_fname).filename().string();
    if (!info.dli_sname) return fmt::format("{} in {}", address, library);
    int status = 0;
    char* demangled = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
    const std::string name = status == 0 ? demangled : info.dli_sname;
    std::free(demangled);
    return fmt::format("{} in {}", name, library);
}

/// Names the functions at these addresses, from the executable's symbols or else from a library's.
std::map<void*, std::string> FunctionNames(const std::vector<void*>& addresses) {
    const std::string executable = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::filesystem::path list = std::filesystem::temp_directory_path() / "sudsway-allocation-sites";
    const std::uintptr_t base = LoadAddress();
    {
        std::ofstream out(list);
        // A return address lies just past its call.
        for (void* address : addresses)
            out << fmt::format("{:#x}\n", reinterpret_cast<std::uintptr_t>(address) - base - 1);
    }
    const std::string command = fmt::format("addr2line -C -f -s -e '{}' < '{}'", executable, list.string());
    std::map<void*, std::string> names;
    std::FILE* lookup = popen(command.c_str(), "r");
    std::array<char, 4096> line{};
    for (void* address : addresses) {
        if (!lookup || !std::fgets(line.data(), line.size(), lookup)) break;
        std::string name = line.data();
        if (!std::fgets(line.data(), line.size(), lookup)) break;  // The file and line, which a release build lacks.
        name.pop_back();
        names[address] = name == "??" ? NameInLibrary(address) : name;
    }
    if (lookup) pclose(lookup);
    std::filesystem::remove(list);
    return names;
}

}  // namespace

void* operator new(std::size_t size) {
    if (void* memory = Allocate(size)) return memory;
    throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

namespace sudsway::bench {

std::uint64_t AllocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

void NoteAllocationSites(bool on) {
    if (on && !stacks) {
        stacks = static_cast<Stack*>(std::calloc(kMostStacks, sizeof(Stack)));
        // The first backtrace loads the unwinder, which allocates.
        std::array<void*, 1> warmUp{};
        backtrace(warmUp.data(), 1);
    }
    noting = on;
}

void PrintAllocationSites(int frames, int count) {
    noting = false;
    const std::size_t noted = std::min(notedStacks.load(), kMostStacks);
    if (notedStacks.load() > kMostStacks) fmt::print("Only the first {} allocations were noted\n", kMostStacks);

    std::map<Stack, int> made;
    std::vector<void*> addresses;
    for (std::size_t i = 0; i < noted; ++i) {
        ++made[stacks[i]];
        for (void* address : stacks[i])
            if (address) addresses.push_back(address);
    }
    std::ranges::sort(addresses);
    addresses.erase(std::unique(addresses.begin(), addresses.end()), addresses.end());
    const std::map<void*, std::string> names = FunctionNames(addresses);

    // Stacks that differ only below the deepest shown frame are one site.
    constexpr int kShownFrames = 8;
    std::map<std::vector<std::string>, int> sites;
    for (const auto& [stack, times] : made) {
        std::vector<std::string> site;
        for (void* address : stack) {
            if (!address || static_cast<int>(site.size()) == kShownFrames) break;
            const auto name = names.find(address);
            if (name != names.end() && !name->second.starts_with("operator new")) site.push_back(name->second);
        }
        sites[site] += times;
    }
    std::vector<std::pair<int, std::vector<std::string>>> ranked;
    ranked.reserve(sites.size());
    for (const auto& [site, times] : sites) ranked.emplace_back(times, site);
    std::ranges::sort(ranked, std::greater{});

    fmt::print("{} allocations in {} frames; the sites that made the most, with how many a frame:\n", noted, frames);
    if (std::cmp_greater(ranked.size(), count)) ranked.resize(std::max(count, 0));
    for (const auto& [times, site] : ranked) {
        fmt::print("{:8.1f}", static_cast<double>(times) / std::max(frames, 1));
        for (const std::string& name : site) fmt::print("  {}\n        ", name.substr(0, 150));
        fmt::print("\n");
    }
    notedStacks = 0;
}

}  // namespace sudsway::bench
