// The preparation of a personal dictionary word's disk entries: the input
// gives the kind, the verb model and the written form and four forms (each a
// length byte then up to 255 bytes, cut to the record's 199), any bytes but
// the NUL. Every key and record stays within its buffer, each key is
// NUL-terminated and its length is that of the text it folds or less; the
// four forms computed from the written form stay texts of the record.
#include <cstring>

#include "dictionaries/MotDicoUsager.h"
#include "tests/fuzz/Harnais.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    if (taille < 2) return 0;
    MotDicoUsager mot;
    std::size_t i = 2;
    for (int champ = 5; champ >= 0; --champ) {
        if (champ == 4) continue;  // the reserve is the preparation's own
        if (i >= taille) break;
        const std::size_t n = donnees[i++];
        char* forme = mot.DonneForme(champ);
        std::size_t k = 0;
        for (; k < n && i < taille; ++i)
            if (donnees[i] != 0 && k < MotDicoUsager::kTailleForme - 1) forme[k++] = static_cast<char>(donnees[i]);
        forme[k] = '\0';
    }
    const int sorte = donnees[0] % 9;
    mot.MetsSorte(static_cast<std::uint16_t>(sorte), donnees[0] >> 7);
    mot.MetsModeleVerbe(donnees[1] % 52 == 51 ? 255 : donnees[1] % 52);
    mot.MetsBitsAttributs(static_cast<std::uint16_t>(donnees[1] * 0x0101));
    mot.monMasqueAppelant = donnees[0];
    mot.PrepareEntrees();
    mot.DonneAttributs();
    FUZZ_VERIFIE(mot.monNbEntrees >= 1 && mot.monNbEntrees <= MotDicoUsager::kNbEntreesMax);
    for (int e = 0; e < mot.monNbEntrees; ++e) {
        const EntreeDicoUsager& entree = mot.mesEntrees[e];
        FUZZ_VERIFIE(entree.maLongueurCle < EntreeDicoUsager::kTailleCle);
        FUZZ_VERIFIE(strnlen(entree.maCle, EntreeDicoUsager::kTailleCle) < EntreeDicoUsager::kTailleCle);
        FUZZ_VERIFIE(entree.maLongueurCle <= std::strlen(entree.maCle));
        FUZZ_VERIFIE(entree.maLongueurEnregistrement <= EntreeDicoUsager::kTailleEnregistrement);
        const char* texte = mot.DonneForme(entree.monChampTexte);
        FUZZ_VERIFIE(texte != nullptr);
        FUZZ_VERIFIE(static_cast<std::size_t>(entree.maLongueurTexte) == std::strlen(texte));
        FUZZ_VERIFIE(entree.maLongueurTexte < static_cast<int>(MotDicoUsager::kTailleForme));
    }
    // The forms computed again from the written form, with the modes the
    // input gives: each stays a NUL-terminated text of the record.
    MotDicoUsager calcule = mot;
    calcule.CalculeFormesFlechies(donnees[0] & 3, (donnees[0] >> 2) & 3, (donnees[1] >> 4) & 3, (donnees[1] >> 6) & 3);
    for (int champ = 0; champ <= 5; ++champ)
        FUZZ_VERIFIE(strnlen(calcule.DonneForme(champ), MotDicoUsager::kTailleForme) < MotDicoUsager::kTailleForme);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    const auto graine = [](std::uint8_t sorte, std::uint8_t modele, std::initializer_list<const char*> formes) {
        Octets o = {sorte, modele};
        for (const char* f : formes) {
            o.push_back(static_cast<std::uint8_t>(std::strlen(f)));
            o.insert(o.end(), f, f + std::strlen(f));
        }
        return o;
    };
    return {
        graine(7, 18,
               {"rapi\x8e"
                "cer"}),
        graine(7, 10, {"abcd"}),
        graine(4, 0, {"zorg", "zorg", "bliks", "fnouf", "plims"}),
        graine(4, 0, {"zorgeux", "zorgeux", "zorgeux", "zorgeuse", "zorgeuse"}),
        graine(2, 0, {"Hzorg\xd5zorg"}),
        graine(0x88, 0, {"ipso facto"}),
        graine(5, 0, {"\x01\x1f\xff"}),
    };
}
