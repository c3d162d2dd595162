/*
 * Converts the grammatical features of a verb form to a code from 0 to 50 and back, and writes
 * such features as short French labels. CodeFormeVerbale expects one mode and one tense, while
 * TraitsDeForme ORs bits into masks, so the features of several codes can be gathered before
 * EcrisTraitsVerbaux turns them into text. Both label writers append through Ajouteur, which keeps
 * the text within the caller's buffer. The last two functions pack small numbers and do not depend
 * on the conjugation codes. Nothing is kept between calls.
 */
#include "engine/lexicon/FormesVerbales.h"

#include <cstring>

#include "base/bytes/LitteralMacRoman.h"

// The mode and the tense are compared as whole values, so each must be a single bit. Persons and
// number are tested bit by bit: the lowest person present wins, and the plural wins over the
// singular.
CodeEtPersonnes CodeFormeVerbale(uint8_t mode, uint8_t temps, uint8_t personnes, uint8_t genre, uint8_t nombre)
{
    int code = 0;
    switch (mode) {
        case kModeIndicatif:
        case kModeSubjonctif:
        case kModeConditionnel: {
            int indiceTemps = 0;
            if (mode == kModeIndicatif) {
                if (temps == kTempsImparfait)
                    indiceTemps = 1;
                else if (temps == kTempsFutur)
                    indiceTemps = 2;
                else if (temps == kTempsPasseSimple)
                    indiceTemps = 3;
            } else if (mode == kModeSubjonctif) {
                if (temps == kTempsPresent)
                    indiceTemps = 4;
                else if (temps == kTempsImparfait)
                    indiceTemps = 5;
            } else if (temps == kTempsPresent) {
                indiceTemps = 6;
            }
            int indicePersonne = 0;
            if (personnes & kPersonne1)
                indicePersonne = 0;
            else if (personnes & kPersonne2)
                indicePersonne = 1;
            else if (personnes & kPersonne3)
                indicePersonne = 2;
            // Six codes per tense, singular persons first: the second person plural of the
            // subjunctive present gives 4 * 6 + 1 + 3 = 28.
            code = indiceTemps * 6 + indicePersonne + ((nombre & kNombrePluriel) ? 3 : 0);
            break;
        }
        // The plural bit is worth 2 and so adds 2 directly; genre / 2 is 0 for the masculine and 1
        // for the feminine. Feminine plural: 44 + 2 + 1 = 47. With both genders set the feminine
        // code results.
        case kModeParticipePasse: code = 44 + (nombre & kNombrePluriel) + genre / 2; break;
        case kModeInfinitif: code = kCodeInfinitif; break;
        case kModeParticipePresent: code = kCodeParticipePresent; break;
        case kModeImperatif:
            if ((nombre & kNombrePluriel) && (personnes & kPersonne2))
                code = 50;
            else if ((nombre & kNombrePluriel) && (personnes & kPersonne1))
                code = 49;
            else
                code = 48;
            break;
        default: code = mode & 0x07; break;
    }
    return {code, personnes};
}

// The outputs are only added to, so the caller must clear them before the first code.
void TraitsDeForme(int code, uint8_t& modes, uint8_t& temps, uint8_t& personnes, uint8_t& genre, uint8_t& nombre)
{
    if (code < 0 || code >= kNbCodesFormes) return;
    if (code >= 44 && code <= 47) {
        modes |= kModeParticipePasse;
        // The low bit of the code is the gender and the upper pair is the plural: 46 gives
        // masculine (0 + 1) and plural (1 + 1). Tense and persons stay untouched.
        genre |= static_cast<uint8_t>((code & 1) + 1);
        nombre |= static_cast<uint8_t>((code > 45) + 1);
    } else if (code == kCodeInfinitif || code == kCodeParticipePresent) {
        modes |= code == kCodeInfinitif ? kModeInfinitif : kModeParticipePresent;
        temps |= kTempsPresent;
        // These two forms do not vary, so they carry every person and both numbers;
        // EcrisTraitsVerbaux returns before the persons when either stands alone.
        personnes |= kPersonne1 | kPersonne2 | kPersonne3;
        nombre |= kNombreSingulier | kNombrePluriel;
    } else if (code >= 48) {
        modes |= kModeImperatif;
        temps |= kTempsPresent;
        personnes |= code == 49 ? kPersonne1 : kPersonne2;
        nombre |= code == 48 ? kNombreSingulier : kNombrePluriel;
    } else {
        static constexpr uint8_t kModes[7] = {kModeIndicatif,  kModeIndicatif,  kModeIndicatif,   kModeIndicatif,
                                              kModeSubjonctif, kModeSubjonctif, kModeConditionnel};
        static constexpr uint8_t kTemps[7] = {kTempsPresent, kTempsImparfait, kTempsFutur,  kTempsPasseSimple,
                                              kTempsPresent, kTempsImparfait, kTempsPresent};
        // Only codes 0 to 41 get here, which keeps the group within the seven entries of the
        // tables. Code 28 gives group 4 and person 4, hence plural and 1 << 1, the second person.
        const int groupe = code / 6;
        const int personne = code % 6;
        modes |= kModes[groupe];
        temps |= kTemps[groupe];
        nombre |= static_cast<uint8_t>((personne > 2) + 1);
        personnes |= static_cast<uint8_t>(1 << (personne % 3));
    }
}

// Impersonal forms count as third person, plural for codes 46 and 47. The code is not checked
// against the range 0 to 50.
int DonnePersonneForme(int code)
{
    if (code >= 42 && code <= 45) return 2;
    if (code == 46 || code == 47) return 5;
    if (code == 48) return 1;
    if (code == 49) return 3;
    if (code == 50) return 4;
    return code % 6;
}

namespace {

// Appends to a NUL-terminated text kept within a buffer, cutting what does
// not fit.
class Ajouteur {
public:
    Ajouteur(char* texte, std::size_t capacite) : monTexte(texte), maCapacite(capacite)
    {
        // The capacity is tested before 1 is taken from it, since 0 - 1 would wrap to a huge size.
        // A text without a NUL in the buffer is cut at its last byte.
        maLongueur = texte && capacite ? strnlen(texte, capacite - 1) : 0;
        if (texte && capacite) texte[maLongueur] = '\0';
    }
    void Ajoute(const char* s)
    {
        if (!monTexte || !maCapacite) return;
        // One byte stays reserved for the NUL: with a capacity of 8 and 5 characters present, 2
        // more fit. Mac Roman uses one byte per character, so a cut never splits one.
        for (; *s && maLongueur + 1 < maCapacite; ++s) monTexte[maLongueur++] = *s;
        monTexte[maLongueur] = '\0';
    }

private:
    char* monTexte;
    std::size_t maCapacite;
    std::size_t maLongueur = 0;
};

// Each label brings its own leading space, and a feature with neither bit set writes nothing.
void AjouteGenreNombre(Ajouteur& a, uint8_t genre, uint8_t nombre)
{
    const uint8_t g = genre & 3;
    const uint8_t n = nombre & 3;
    if (g == 3)
        a.Ajoute(" masc./fém."_mr);
    else if (g & kGenreMasculin)
        a.Ajoute(" masc.");
    else if (g & kGenreFeminin)
        a.Ajoute(" fém."_mr);
    if (n == 3)
        a.Ajoute(g == 3 ? ", sing./plur." : " sing./plur.");
    else if (n & kNombreSingulier)
        a.Ajoute(" sing.");
    else if (n & kNombrePluriel)
        a.Ajoute(" plur.");
}

}  // namespace

void EcrisGenreNombre(char* texte, std::size_t capacite, uint8_t genre, uint8_t nombre)
{
    Ajouteur a(texte, capacite);
    AjouteGenreNombre(a, genre, nombre);
}

void EcrisTraitsVerbaux(char* texte, std::size_t capacite, uint8_t modes, uint8_t temps, uint8_t personnes,
                        uint8_t genre, uint8_t nombre)
{
    Ajouteur a(texte, capacite);
    // Entry i names mode bit i, so this order must follow the mode enumeration; the tense names
    // below depend on theirs in the same way.
    static const char* const kNomsModes[5] = {"ind.", "subj.", "cond.", "impér."_mr, "inf."};
    bool ecrit = false;
    for (int i = 0; i < 5; ++i) {
        if (modes & (1 << i)) {
            if (ecrit) a.Ajoute("/");
            a.Ajoute(kNomsModes[i]);
            ecrit = true;
        }
    }
    if (modes & kModeParticipePresent) {
        if (ecrit) a.Ajoute("/");
        a.Ajoute("part. prés."_mr);
        return;
    }
    if (modes & kModeParticipePasse) {
        if (ecrit) a.Ajoute("/");
        a.Ajoute("part. passé"_mr);
    }
    const uint8_t tousModes = 0x7F;
    if ((modes & tousModes) == 0) a.Ajoute("••mode"_mr);
    // A past participle alone has no tense to separate, so its label runs straight on to the
    // comma: "part. passé, masc. sing.".
    if (modes & tousModes & ~kModeParticipePasse) a.Ajoute(" ");
    static const char* const kNomsTemps[4] = {"prés."_mr, "imparf.", "futur", "passé simple"_mr};
    bool tempsEcrit = false;
    for (int i = 0; i < 4; ++i) {
        if (temps & (1 << i)) {
            if (tempsEcrit) a.Ajoute("/");
            a.Ajoute(kNomsTemps[i]);
            tempsEcrit = true;
            // An infinitive has only its present: nothing follows.
            if (i == 0 && (modes & tousModes) == kModeInfinitif) return;
        }
    }
    if ((temps & 0x0F) == 0 && !(modes & kModeParticipePasse)) a.Ajoute("••temps"_mr);
    if (modes & tousModes & ~kModeParticipePresent) a.Ajoute(",");
    bool personneEcrite = false;
    if (personnes & kPersonne1) {
        a.Ajoute(" 1re");
        personneEcrite = true;
    }
    if (personnes & kPersonne2) {
        // The first person written is set off by a space, later ones by a slash, as in " 1re/3e".
        a.Ajoute(personneEcrite ? "/" : " ");
        a.Ajoute("2e");
        personneEcrite = true;
    }
    if (personnes & kPersonne3) {
        a.Ajoute(personneEcrite ? "/" : " ");
        a.Ajoute("3e");
    }
    AjouteGenreNombre(a, genre, nombre);
}

// Nothing is masked: a must stay below 8 and b below 4, or their bits run into the next field.
// With a = 5, b = 2 and c = 1 the result is 32 + 16 + 5 = 53.
uint8_t CompacteAttributs(uint8_t a, uint8_t b, uint8_t c)
{
    return static_cast<uint8_t>(c << 5 | b << 3 | a);
}

// All four outputs are overwritten. Codes without a branch below keep kind 1 and variant 2, packed
// as 10.
void DonneCodesAccord(const uint8_t* enregistrements, int n, int16_t code, int type, int valeur, int& sortie,
                      int& compacte, int& sorte, int& variante)
{
    sortie = valeur;
    sorte = 1;
    variante = 2;
    auto precedentAValeur3 = [&]() {
        if (!enregistrements) return false;
        // Stops before the n-th record itself; with n at 1 or less no record is read.
        for (int i = 0; i + 1 < n; ++i)
            if (enregistrements[static_cast<std::size_t>(i) * kTailleEnregistrementUsager + 1] == 3) return true;
        return false;
    };
    const bool typeGenre = type == 21 || type == 22;
    if (code == 9) {
        sorte = 2;
        // Code 9 packs to 2 * 8 + 1 = 17 when an earlier record holds the value 3, otherwise to
        // 18.
        if (precedentAValeur3()) variante = 1;
    } else if (code == 10 && !typeGenre) {
        // Here an earlier 3 keeps the default kind, packed as 10; without one the result is 3 * 8
        // + 2 = 26. For types 21 and 22, code 10 goes to the next branch instead and gives 18.
        if (!precedentAValeur3()) sorte = 3;
    } else if (code == 11 || code == 23 || code == 27 || code == 10) {
        sorte = 2;
    }
    compacte = sorte * 8 + variante;
}
