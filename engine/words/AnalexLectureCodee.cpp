// The morphological description of a reading given by an 8-byte coded record
// (lexeme number, category and morphology) for a written form: the corrector's
// support functions describe the words of their tables this way.

#include <cstring>
#include <string>

#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/DevinetteVerbes.h"
#include "engine/lexicon/Lexie.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/TableMotsEternels.h"

namespace {

// The fields of a coded reading (little-endian, bit 0 the lowest).
struct LectureCodee {
    int32_t noLexie = 0;
    int mode = 0;
    bool negation = false;
    bool propriete16 = false;
    bool etat0 = false;
    bool tFinal = false;
    bool tiretInitial = false;
    uint16_t genre = 0;
    uint16_t nombre = 0;
    uint16_t modes = 0;
    uint16_t temps = 0;
    uint16_t personnes = 0;
    uint16_t categorie = 0;
};

LectureCodee Decode(const uint8_t* o)
{
    LectureCodee l;
    const uint32_t mot0 = o[0] | (o[1] << 8) | (o[2] << 16) | (static_cast<uint32_t>(o[3]) << 24);
    const uint32_t mot4 = o[4] | (o[5] << 8) | (o[6] << 16) | (static_cast<uint32_t>(o[7]) << 24);
    l.noLexie = static_cast<int32_t>(mot0 & 0x3FFFFF);
    if ((o[2] & 0x40) != 0) l.noLexie = -l.noLexie;
    l.mode = ((o[2] | (o[3] << 8)) >> 7) & 3;
    l.negation = (o[3] & 0x04) != 0;
    l.propriete16 = (o[3] & 0x80) != 0;
    l.etat0 = (o[4] & 0x01) != 0;
    l.tFinal = (o[4] & 0x02) != 0;
    l.tiretInitial = (o[4] & 0x04) != 0;
    l.genre = (o[4] >> 3) & 3;
    l.nombre = (o[4] >> 5) & 3;
    l.modes = static_cast<uint16_t>(((o[4] | (o[5] << 8)) >> 7) & 0x7F);
    l.temps = static_cast<uint16_t>((mot4 >> 14) & 0xF);
    l.personnes = (o[6] >> 2) & 7;
    l.categorie = static_cast<uint16_t>(((o[6] | (o[7] << 8)) >> 5) & 0xFF);
    return l;
}

bool EstApostropheCodee(unsigned char c)
{
    return c == 39 || c == 96 || c == 171 || c == 212 || c == 213;
}

// The placeholder entries of the lexicon (their lemmas begin with "zz")
// stand for words it does not know: their lemma is never shown.
bool EstLemmeReserve(const char* lemme)
{
    return lemme != nullptr && lemme[0] == 'z' && lemme[1] == 'z';
}

}  // namespace

const char* Analex::DecritLectureCodee(const char* forme, const uint8_t* fiche, int client, Tas* tas, bool reessai)
{
    Tas* pool = tas != nullptr ? tas : monTasCourant;
    if (pool == nullptr) return nullptr;
    const auto vide = [pool]() { return pool->CopieChaine("", 0); };
    if (forme == nullptr || fiche == nullptr) return vide();
    const LectureCodee l = Decode(fiche);
    monModeConsultation = l.mode;
    client |= 0x100;

    // 1. The text of the form without its marks.
    std::string texte(forme);
    if (!texte.empty() && texte.back() == ',')
        texte.pop_back();
    else if (l.tFinal && texte.size() >= 2 && texte[texte.size() - 2] == '-' && texte.back() == 't')
        texte.resize(texte.size() - 2);
    if (l.tiretInitial && !texte.empty() && texte[0] == '-') texte.erase(0, 1);
    if (l.negation && texte.size() > 2) {
        if (texte[0] == 'n' && EstApostropheCodee(static_cast<unsigned char>(texte[1])))
            texte.erase(0, 2);
        else if (texte.compare(0, 3, "ne ") == 0)
            texte.erase(0, 3);
    }
    const auto longueur = static_cast<int32_t>(texte.size());

    // 2. A lexeme of the unknown-word classes: a copy of its fixed reading
    // with the text as its forms.
    Mot* mot = nullptr;
    if (l.categorie != 5 && l.categorie != 6) {
        Mot* copie = DonneMotEternelDeLexie(l.noLexie, pool);
        for (int k = 9; copie == nullptr && k <= 78; ++k) {
            const TableMotsEternels* table = TableMotsEternels::Donne();
            const Mot* p = table != nullptr ? table->DonnePrototype(k) : nullptr;
            if (p != nullptr && l.noLexie != 0 && p->DonneNoLexie() == l.noLexie) copie = DonneMotEternel(k, pool);
        }
        if (copie == nullptr && l.noLexie != 0 && l.noLexie == DonneNoLexieMotEternel(94) &&
            TableMotsEternels::Donne() != nullptr && TableMotsEternels::Donne()->DonnePrototype(94) != nullptr)
            copie = DonneMotEternel(94, pool);
        if (copie != nullptr && longueur > 0) {
            const char* t = pool->CopieChaine(texte.data(), texte.size());
            copie->MetsFormes(t, t, longueur);
            copie->MetsFormesInitiales(t, t, longueur);
            copie->MetsFormeLexie(t, longueur);
            std::string plie(texte);
            for (char& c : plie) c = DonneMinusculeEtCasse(c);
            LemmeDevine candidats[kNbReglesTerminaisons];
            int nb = 0;
            if (longueur < kTailleTexteLemme && DevineLemme(plie.data(), longueur, candidats, nb, true, false) &&
                nb > 0) {
                const std::string lemme = DonneLemmeDevine(plie.data(), longueur, candidats[0]);
                if (!lemme.empty())
                    copie->MetsFormeLexie(pool->CopieChaine(lemme.data(), lemme.size()),
                                          static_cast<int32_t>(lemme.size()));
            }
            ReporteNoLexie(copie);
            mot = copie;
        }
    } else if (l.etat0) {
        ArgumentDonneMot argument;
        argument.categorie = 53;
        mot = DonneMot(texte.c_str(), longueur, 5, &argument, client, pool);
    }

    // 3. The lexicon's reading of that lexeme and category.
    if (mot == nullptr && longueur > 0) {
        ArgumentDonneMot argument;
        argument.noLexie = l.noLexie;
        argument.categorie = l.categorie;
        argument.aNoLexie = true;
        mot = DonneMot(texte.c_str(), longueur, 2, &argument, client, pool);
    }

    // 4. The text of the lexeme's definition, once.
    if (mot == nullptr) {
        if (reessai) {
            int l2 = 0;
            const char* definition = DonneDefinition(l.noLexie, &l2);
            if (definition != nullptr && l2 > 0) {
                const std::string d(definition, static_cast<std::size_t>(l2));
                return DecritLectureCodee(d.c_str(), fiche, client & ~0x100, tas, false);
            }
        }
        return vide();
    }

    // 5. The record's category and morphology.
    mot->MetsCategorie(l.categorie);
    mot->MetsEtatBit0(l.etat0);
    mot->MetsEtatBit2(l.tFinal);
    mot->MetsEtatBit4(l.tiretInitial);
    if (mot->DonneAttributLexieD() == 0) {
        if (l.categorie >= 42 && l.categorie <= 150) {
            mot->MetsGenreCourant(l.genre);
            mot->MetsNombreCourant(l.nombre);
            if (l.propriete16) mot->MetsProprieteLexicale(16);
        } else if (l.categorie == 151 || l.categorie == 205 || l.categorie == 206) {
            mot->MetsMorphoVerbe(l.modes, l.temps, l.personnes);
        }
    }
    char description[Mot::kTailleTamponTexte] = {};
    const char* d = mot->DonneDescriptionMorpho(description, sizeof description, static_cast<uint8_t>(client & 0xff));
    if (d == nullptr) return vide();
    std::string resultat(d);
    // A placeholder lexeme read from the lexicon stands for the form: the
    // description names the form itself instead of the placeholder (a
    // guessed lemma of a word nobody knows could be wrong).
    if (const char* reserve = mot->DonneFormeLexie(); EstLemmeReserve(reserve) && longueur > 0) {
        const std::size_t p = resultat.find(reserve);
        if (p != std::string::npos) resultat.replace(p, std::strlen(reserve), texte);
    }
    return pool->CopieChaine(resultat.data(), resultat.size());
}
