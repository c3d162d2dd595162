// The definitions file "Le Carnet Vobel.psi" (as the lexicon compiler
// writes it: headwords and synonyms parts), read with the decoders of the
// real lexicon the build compiles: the input is the file. Once open, the
// headword of each of the first entries and of entries spread over the
// index is read, with its coded texts, constructions and synonym trees; a
// damaged file gives absent parts and texts held in their buffers, never a
// read outside them. Without a compiled lexicon the harness checks nothing.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/lexicon/EcrivainCarnet.h"
#include "engine/lexicon/ErreurMoteur.h"
#include "engine/lexicon/HacheDef.h"
#include "engine/lexicon/TablesZaduzodu.h"
#include "tests/fuzz/Harnais.h"
#include "tests/fuzz/LexiqueFuzz.h"

namespace {

const std::string& Dossier()
{
    return fuzz::DossierAPartDuLexique("carnet");
}

// Reads entry n the ways its readers do.
void LisEntree(HacheDef& carnet, int n, std::vector<uint8_t>& brut, std::vector<char>& sortie)
{
    int longueur = -1;
    const char* vedette = carnet.LisDefinition(n, longueur);
    FUZZ_VERIFIE(longueur >= 0 && longueur < HacheDef::kTailleVedette);
    FUZZ_VERIFIE(std::strlen(vedette) <= static_cast<size_t>(longueur));
    (void)DonneCategorieVedette(vedette);
    (void)DonneGenreVedette(vedette);
    char copie[24];
    carnet.CopieDefinition(n, copie, sizeof copie);
    FUZZ_VERIFIE(std::strlen(copie) < sizeof copie);
    for (const uint8_t sorte : {uint8_t{0x40}, uint8_t{0x60}, uint8_t{0x10}, uint8_t{0x50}}) {
        int lu = -1;
        carnet.LisPartie(n, sorte, brut.data(), sortie.data(), static_cast<int>(sortie.size()), lu);
        FUZZ_VERIFIE(lu >= 0 && lu < static_cast<int>(sortie.size()));
    }
    (void)carnet.DonneConstructions(n, nullptr, 0, false);
    // The synonyms parts: the chain followed to each sub-kind, a damaged
    // part giving no tree.
    (void)carnet.LisArbreSynonymes(n, 'S');
    (void)carnet.LisArbreSynonymes(n, 'A');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    if (Dossier().empty()) return 0;
    fuzz::EcrisOctets(Dossier() + "/Le Carnet Vobel.psi", donnees, taille);
    HacheDef carnet;
    carnet.Ouvre();
    gNoErr = 0;
    gNoSousErr = 0;
    if (!carnet.EstOuvert()) return 0;
    FUZZ_VERIFIE(carnet.DonneNbEntrees() >= 0 && carnet.DonneTailleDonnees() >= 0);
    std::vector<uint8_t> brut(HacheDef::kLongueurMaxPartie + 64);
    std::vector<char> sortie(HacheDef::kTailleSortie2);
    const int n = carnet.DonneNbEntrees();
    for (int i = -1; i < n && i < 40; ++i) LisEntree(carnet, i, brut, sortie);
    for (int i = 40; i < n; i += 1 + n / 40) LisEntree(carnet, i, brut, sortie);
    LisEntree(carnet, n, brut, sortie);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    if (Dossier().empty()) return graines;
    const TablesZaduzodu& tables = *DonneTablesInstallees();
    EcrivainCarnet ecrivain(tables.mesDescriptions[2].data(), tables.mesDescriptions[6].data(),
                            tables.mesDescriptions[7].data());
    ecrivain.AjouteVedette(1, "chat", 45, 1);
    ecrivain.AjouteVedette(2, "\x8Et\x8E", 45, 1);
    ecrivain.AjouteVedette(3, "manger", 151, 0);
    ecrivain.AjouteTexte(3, 0x40, "Prendre un repas.");
    ecrivain.AjouteRenvois(3, 0x30, {1, 2});
    ecrivain.AjouteVedette(5, "aujourd'hui", 110, 0);
    ecrivain.AjouteTexte(5, 0x10, "qqch");
    ecrivain.MetsNbEntrees(9);
    graines.push_back(ecrivain.Ecris());
    graines.push_back(EcrivainCarnet(tables.mesDescriptions[2].data(), tables.mesDescriptions[6].data(),
                                     tables.mesDescriptions[7].data())
                          .Ecris());
    // The real headword file cut to its first 64 entries and 4 kB of data
    // (entries past it are absent).
    const Octets reel = LisOctets(fuzz::DossierLexiqueCompile() + "/Le Carnet Vobel.psi");
    const auto lis32 = [&reel](size_t p) {
        return static_cast<uint32_t>(reel[p] << 24 | reel[p + 1] << 16 | reel[p + 2] << 8 | reel[p + 3]);
    };
    if (reel.size() >= 8) {
        const uint64_t nombre = std::min<uint64_t>(lis32(4), 64);
        const uint64_t debut = 8 + 4 * uint64_t{lis32(4)};
        if (debut <= reel.size()) {
            const uint64_t taille = std::min<uint64_t>({lis32(0), 4096, reel.size() - debut});
            Octets coupe(8);
            for (int i = 0; i < 4; ++i) {
                coupe[i] = static_cast<uint8_t>(taille >> (24 - 8 * i));
                coupe[4 + i] = static_cast<uint8_t>(nombre >> (24 - 8 * i));
            }
            coupe.insert(coupe.end(), reel.begin() + 8, reel.begin() + 8 + static_cast<long>(4 * nombre));
            coupe.insert(coupe.end(), reel.begin() + static_cast<long>(debut),
                         reel.begin() + static_cast<long>(debut + taille));
            graines.push_back(std::move(coupe));
        }
    }
    return graines;
}
