// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a fuzz target once over every file of the folders (or files) named on the command
// line, so the seed corpus is checked in every ordinary build without libFuzzer.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {
int calistir(const std::filesystem::path &yol) {
    std::ifstream dosya(yol, std::ios::binary);
    if (!dosya) {
        std::fprintf(stderr, "okunamadı: %s\n", yol.c_str());
        return 1;
    }
    const std::vector<char> baytlar((std::istreambuf_iterator<char>(dosya)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(baytlar.data()), baytlar.size());
    return 0;
}
}  // namespace

int main(int argc, char **argv) {
    int hatalar = 0;
    int sayi = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path yol(argv[i]);
        if (std::filesystem::is_directory(yol)) {
            for (const auto &girdi : std::filesystem::directory_iterator(yol))
                if (girdi.is_regular_file()) {
                    hatalar += calistir(girdi.path());
                    ++sayi;
                }
        } else {
            hatalar += calistir(yol);
            ++sayi;
        }
    }
    std::printf("%d girdi denendi\n", sayi);
    return (hatalar == 0 && sayi > 0) ? 0 : 1;
}
