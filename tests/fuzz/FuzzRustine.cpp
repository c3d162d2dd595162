// BSDIFF40 patches: the input is a patch applied to a fixed old file. It
// rebuilds a new file of the length its header announces, or it is refused
// with «Corrupt patch» and nothing; never a read or write outside the
// buffers (the sanitizers watch).
#include <string>
#include <vector>

#include "tests/fuzz/Harnais.h"
#include "tests/tools/rustines/EcrivainBsdiff.h"
#include "tools/rustines/Bsdiff40.h"

namespace {

std::vector<std::uint8_t> Ancien()
{
    std::vector<std::uint8_t> a(3000);
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = static_cast<std::uint8_t>(i * 31 + (i >> 5));
    return a;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    static const std::vector<std::uint8_t> ancien = Ancien();
    std::vector<std::uint8_t> nouveau;
    std::string cause;
    // The new file is bounded so that one input stays small.
    const bool applique =
        outils::AppliqueBsdiff40(ancien, std::span<const std::uint8_t>(donnees, taille), nouveau, cause, 1 << 20);
    if (applique) {
        FUZZ_VERIFIE(static_cast<std::int64_t>(nouveau.size()) ==
                     outils::TailleAnnoncee(std::span<const std::uint8_t>(donnees, taille)));
    } else {
        FUZZ_VERIFIE(nouveau.empty());
        FUZZ_VERIFIE(cause == "Corrupt patch\n");
    }
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    const std::vector<std::uint8_t> ancien = Ancien();
    std::vector<std::uint8_t> nouveau = ancien;
    nouveau[100] = 'x';
    nouveau.insert(nouveau.end(), 200, 'y');
    return {essai::FaisRustine(ancien, nouveau), essai::FaisRustine(ancien, {}),
            essai::EcrisBsdiff40({{0, 0, 2990}, {20, 2, -5000}, {4, 0, 0}}, Octets(24, 3), {'e', 'f'}, 26)};
}
