// The reading of a text file in blocks. The first byte of the input gives
// the size of the blocks (1 to 256 bytes); the rest is the file. Read in
// blocks, it must give what the whole read gives: the same result and
// offset of a bad byte, the same engine text, the same characters of its
// bytes, the same counts; checked only, the same counts; with its start
// given up as it goes, the same bytes, lines and columns for what is kept.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/verifie/TexteSource.h"
#include "tests/fuzz/Harnais.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    if (taille == 0) return 0;
    const std::size_t pas = static_cast<std::size_t>(donnees[0]) + 1;
    const std::string_view octets(reinterpret_cast<const char*>(donnees + 1), taille - 1);
    TexteSource entier;
    const TexteSource::Resultat attendu = entier.LisOctets(octets);

    TexteSource blocs;
    blocs.Commence();
    TexteSource validation;
    validation.Commence(true);
    TexteSource fenetre;
    fenetre.Commence();
    TexteSource::Resultat r = TexteSource::Resultat::Ok;
    // After each block, the bytes it added and the 64 before them (a
    // character or a line end it completes) are checked, and the whole
    // window once its start was given up: checking the whole window after
    // each block costs the square of a text the window keeps whole.
    std::int64_t verifies = 0;
    for (std::size_t i = 0; i < octets.size(); i += pas) {
        const std::string_view bloc = octets.substr(i, pas);
        r = blocs.Ajoute(bloc);
        validation.Ajoute(bloc);
        fenetre.Ajoute(bloc);
        const std::int64_t baseAvant = fenetre.Base();
        fenetre.OublieAvant(fenetre.Fin() - 64);
        const std::int64_t depuis =
            fenetre.Base() != baseAvant ? fenetre.Base() : std::max(fenetre.Base(), verifies - 64);
        verifies = fenetre.Fin();
        for (std::int64_t o = depuis; r == TexteSource::Resultat::Ok && o < fenetre.Fin(); ++o) {
            FUZZ_VERIFIE(o < static_cast<std::int64_t>(entier.Texte().size()) || attendu != TexteSource::Resultat::Ok);
            if (attendu != TexteSource::Resultat::Ok) break;
            FUZZ_VERIFIE(fenetre.Octet(o) == entier.Texte()[static_cast<std::size_t>(o)]);
            const std::int64_t c = fenetre.CaractereDeOctet(static_cast<std::size_t>(o));
            FUZZ_VERIFIE(c == entier.CaractereDeOctet(static_cast<std::size_t>(o)));
            FUZZ_VERIFIE(fenetre.LigneDeCaractere(c) == entier.LigneDeCaractere(c));
            FUZZ_VERIFIE(fenetre.ColonneDeCaractere(c) == entier.ColonneDeCaractere(c));
        }
        if (r != TexteSource::Resultat::Ok) break;
    }
    if (r == TexteSource::Resultat::Ok) r = blocs.Termine();
    const TexteSource::Resultat v = validation.Termine();
    FUZZ_VERIFIE(r == attendu);
    FUZZ_VERIFIE(v == attendu);
    if (attendu != TexteSource::Resultat::Ok) {
        if (attendu == TexteSource::Resultat::UTF8Invalide) {
            FUZZ_VERIFIE(blocs.PositionErreur() == entier.PositionErreur());
            FUZZ_VERIFIE(validation.PositionErreur() == entier.PositionErreur());
        }
        return 0;
    }
    FUZZ_VERIFIE(blocs.Texte() == entier.Texte());
    FUZZ_VERIFIE(blocs.NombreCaracteres() == entier.NombreCaracteres());
    FUZZ_VERIFIE(blocs.NombreControles() == entier.NombreControles());
    FUZZ_VERIFIE(validation.NombreCaracteres() == entier.NombreCaracteres());
    FUZZ_VERIFIE(validation.NombreControles() == entier.NombreControles());
    for (std::size_t o = 0; o <= entier.Texte().size(); ++o)
        FUZZ_VERIFIE(blocs.CaractereDeOctet(o) == entier.CaractereDeOctet(o));
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    const auto ajoute = [&graines](uint8_t pas, const std::string& texte) {
        Octets g{pas};
        g.insert(g.end(), texte.begin(), texte.end());
        graines.push_back(std::move(g));
    };
    ajoute(0,
           "\xEF\xBB\xBF"
           "Été, ﬁ € 😀 e\xCC\x81\xCC\xA7x.\r\nLe chat.\n\nFin.");
    ajoute(2, std::string("Il dort.\0Le\x01"
                          "chat \xE2\x80\xAF!",
                          22));
    ajoute(1, "ok \xC3\xA9\xE2\x82");
    ajoute(3, "\xFF\xFEL\0");
    ajoute(6, "a\xCC\x81\xCC\x81\xCC\x81\xCC\x81\xCC\x81\xCC\x81 b\nc\xF0\x9F");
    std::string long_;
    for (int i = 0; i < 300; ++i) long_ += i % 9 == 0 ? "Le café\n" : "e\xCC\x81t\xC3\xA9 ";
    ajoute(255, long_);
    ajoute(16, long_ + "\xED\xA0\x80");
    return graines;
}
