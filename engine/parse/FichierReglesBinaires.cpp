/*
 * Converts a rule table between memory and a byte image, with file versions layered on the byte
 * versions: LisFichier loads the bytes and passes them to Lis, and EcrisFichier saves what Ecris
 * produced. Condition pointers are stored as positions in the caller's table, so reading must use
 * a table in the same order as the one used for writing. No state is kept between calls. Both
 * directions build their result in a local vector and swap it in at the end, so an error leaves
 * the output vector empty.
 */
#include "engine/parse/FichierReglesBinaires.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/parse/IndexReglesParPaire.h"

namespace {

constexpr char kSignature[8] = {'E', 'L', 'V', 'R', 'G', 'L', 'B', '1'};

// Starts from the highest byte, so the result doesn't depend on the host's byte order: bytes 02 01
// with n = 2 give 1, then 1 * 256 + 2 = 258.
uint64_t LisLE(const uint8_t* p, int n)
{
    uint64_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

void EcrisLE(std::vector<uint8_t>& o, uint64_t v, int n)
{
    // The cast keeps the low eight bits of each shift: 258 over two bytes is pushed as 02, then
    // 01.
    for (int i = 0; i < n; ++i) o.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// unique_ptr doesn't call its deleter on a null pointer, so a failed fopen never reaches fclose.
struct FermeFichier {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

FichierReglesBinaires::Resultat FichierReglesBinaires::Lis(const uint8_t* octets, std::size_t taille,
                                                           const ConditionRegle* conditions, std::size_t nbConditions,
                                                           std::vector<RegleBinaire>& regles)
{
    regles.clear();
    if (octets == nullptr || taille < kTailleEntete || std::memcmp(octets, kSignature, 8) != 0) return kErreurEntete;
    const uint64_t nb = LisLE(octets + 8, 4);
    if (LisLE(octets + 12, 4) != kTailleEnregistrement) return kErreurEntete;
    // The length check above keeps these subtractions from wrapping. The quotient and remainder
    // together demand an exact fit: with nb = 2, 80 bytes pass (64 / 32 = 2), while 81 leave a
    // remainder of 1 and are refused.
    if (nb > IndexReglesParPaire::kMaxRegles || (taille - kTailleEntete) / kTailleEnregistrement != nb ||
        (taille - kTailleEntete) % kTailleEnregistrement != 0)
        return kErreurTaille;
    std::vector<RegleBinaire> lues;
    lues.reserve(nb + 1);
    for (uint64_t i = 0; i < nb; ++i) {
        const uint8_t* p = octets + kTailleEntete + i * kTailleEnregistrement;
        RegleBinaire r{};
        r.categories = static_cast<uint32_t>(LisLE(p, 4));
        r.fonction = static_cast<uint16_t>(LisLE(p + 4, 2));
        r.teteAGauche = p[6];
        r.facteurPoids = p[7];
        r.marquesRequises = LisLE(p + 8, 8);
        r.marquesAjoutees = LisLE(p + 16, 8);
        const uint64_t condition = LisLE(p + 24, 8);
        // Function 0 would end the table early; 300 and above index past
        // the function flags.
        if ((r.categories & 0x80000000u) != 0 || r.fonction == 0 || r.fonction >= RegleBinaire::kNbFonctions ||
            r.teteAGauche > 1)
            return kErreurEnregistrement;
        // Numbers start at 1, so the bound is inclusive: with two conditions, 2 selects entry 1
        // and 3 is refused. The bound is tested first because the second test indexes the table.
        if (condition > nbConditions || (condition != 0 && conditions[condition - 1] == nullptr))
            return kErreurCondition;
        r.condition = condition == 0 ? nullptr : conditions[condition - 1];
        lues.push_back(r);
    }
    lues.push_back(RegleBinaire{});
    regles.swap(lues);
    return kLu;
}

FichierReglesBinaires::Resultat FichierReglesBinaires::Ecris(const RegleBinaire* regles,
                                                             const ConditionRegle* conditions, std::size_t nbConditions,
                                                             std::vector<uint8_t>& octets)
{
    octets.clear();
    std::size_t nb = 0;
    // A null table counts as having no rules and gives the 16-byte header alone.
    if (regles != nullptr)
        while (!regles[nb].EstFinDeTable()) ++nb;
    if (nb > IndexReglesParPaire::kMaxRegles) return kErreurTaille;
    std::vector<uint8_t> o;
    o.reserve(kTailleEntete + nb * kTailleEnregistrement);
    o.insert(o.end(), kSignature, kSignature + 8);
    EcrisLE(o, nb, 4);
    EcrisLE(o, kTailleEnregistrement, 4);
    for (std::size_t i = 0; i < nb; ++i) {
        const RegleBinaire& r = regles[i];
        uint64_t numero = 0;
        if (r.condition != nullptr) {
            // The search stops at the first match, so a condition listed twice gets its lowest
            // number, which reads back as the same pointer.
            for (std::size_t k = 0; k < nbConditions && numero == 0; ++k)
                if (conditions[k] == r.condition) numero = k + 1;
            if (numero == 0) return kErreurCondition;
        }
        EcrisLE(o, r.categories, 4);
        EcrisLE(o, r.fonction, 2);
        o.push_back(r.teteAGauche);
        o.push_back(r.facteurPoids);
        EcrisLE(o, r.marquesRequises, 8);
        EcrisLE(o, r.marquesAjoutees, 8);
        EcrisLE(o, numero, 8);
    }
    octets.swap(o);
    return kLu;
}

FichierReglesBinaires::Resultat FichierReglesBinaires::LisFichier(const std::string& chemin,
                                                                  const ConditionRegle* conditions,
                                                                  std::size_t nbConditions,
                                                                  std::vector<RegleBinaire>& regles)
{
    // Cleared here too, because the early returns below never reach Lis.
    regles.clear();
    std::unique_ptr<std::FILE, FermeFichier> f(std::fopen(chemin.c_str(), "rb"));
    if (!f) return kErreurOuverture;
    // A rule file is at most the header and 32767 records; anything larger
    // is refused before it is read.
    constexpr std::size_t kMax = kTailleEntete + IndexReglesParPaire::kMaxRegles * kTailleEnregistrement;
    // The one extra byte reveals an oversized file: the limit is 16 + 32767 * 32 = 1048560 bytes,
    // and a longer file fills the buffer to 1048561.
    std::vector<uint8_t> octets(kMax + 1);
    const std::size_t lus = std::fread(octets.data(), 1, octets.size(), f.get());
    // A short count from fread can mean end of file or a failure; only ferror tells them apart.
    if (std::ferror(f.get())) return kErreurOuverture;
    if (lus > kMax) return kErreurTaille;
    return Lis(octets.data(), lus, conditions, nbConditions, regles);
}

FichierReglesBinaires::Resultat FichierReglesBinaires::EcrisFichier(const std::string& chemin,
                                                                    const RegleBinaire* regles,
                                                                    const ConditionRegle* conditions,
                                                                    std::size_t nbConditions)
{
    std::vector<uint8_t> octets;
    // Encoding comes before opening, since "wb" truncates: a table that can't be encoded leaves an
    // existing file untouched.
    const Resultat r = Ecris(regles, conditions, nbConditions, octets);
    if (r != kLu) return r;
    std::unique_ptr<std::FILE, FermeFichier> f(std::fopen(chemin.c_str(), "wb"));
    if (!f) return kErreurOuverture;
    if (std::fwrite(octets.data(), 1, octets.size(), f.get()) != octets.size()) return kErreurOuverture;
    // Closing flushes buffered bytes, so a write error may only show here. release() gives up
    // ownership first, which prevents a second fclose by the deleter.
    if (std::fclose(f.release()) != 0) return kErreurOuverture;
    return kLu;
}
