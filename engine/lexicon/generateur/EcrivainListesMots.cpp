/*
 * Builds two byte images from the compiled lexicon: one maps each distinct form to its readings,
 * the other maps each anagram key to the numbers of the forms that have it. A form's number is its
 * rank in sorted order, and this number ties the automaton, the reading records and the anagram
 * lists together. LisOrthographes or SansOrthographes must come before Construis, which takes from
 * them the spelling flags or the reason for having none.
 */
#include "engine/lexicon/generateur/EcrivainListesMots.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <stdexcept>

#include "base/io/EcrivainAutomateAcycliqueMin.h"
#include "base/io/FichierIndexe.h"
#include "base/io/InfoPourFormeDico.h"
#include "base/text/CleAnagramme.h"
#include "base/text/EntiersCompacts.h"
#include "base/text/TamponMemoire.h"
#include "base/text/UniCaractere.h"
#include "engine/lexicon/generateur/CompilateurLexique.h"
#include "engine/lexicon/generateur/ConvertisseurMacRoman.h"
#include "engine/lexicon/generateur/EmetteurLexique.h"
#include "engine/lexicon/generateur/LecteurHunspell.h"

namespace {

// The entry words of a .dic file (its first line is the count).
bool LisMotsEntrees(const std::string& chemin, std::set<std::string>& mots)
{
    // Opened as binary, so a carriage return can remain at the end of a line; the scan below stops
    // at it.
    std::ifstream f(chemin, std::ios::binary);
    if (!f) return false;
    std::string ligne;
    bool premiere = true;
    while (std::getline(f, ligne)) {
        if (premiere) {
            premiere = false;
            continue;
        }
        // The word ends at the first slash, tab, space or carriage return: "chat/S." gives "chat".
        // A line that starts with one of these gives no word.
        std::size_t fin = 0;
        while (fin < ligne.size() && ligne[fin] != '/' && ligne[fin] != '\t' && ligne[fin] != ' ' && ligne[fin] != '\r')
            ++fin;
        if (fin > 0) mots.insert(ligne.substr(0, fin));
    }
    // A file with nothing after its count line also counts as a failure, the same as one that
    // cannot be opened.
    return !mots.empty();
}

// The categories of the punctuation and typographic signs: quotes and
// brackets 176 to 179, points 180, 181 to 183, comma 184, colon 185, 186,
// semicolon 187, dashes 188, the other signs 197.
bool EstSigne(int categorie)
{
    return (categorie >= 176 && categorie <= 188) || categorie == 197;
}

}  // namespace

bool EcrivainListesMots::EstDansListePrincipale(const LexemeSource& lx)
{
    // Leaves out lemmas that begin with "zz" and the signs. A lemma of one letter, even "z",
    // compares as different and stays.
    return lx.lemme.compare(0, 2, "zz") != 0 && !EstSigne(lx.categorie);
}

namespace {

std::u16string VersUtf16(const std::u32string& texte)
{
    std::u16string s;
    s.reserve(texte.size());
    for (char32_t c : texte) s.push_back(static_cast<char16_t>(c));  // Mac Roman is all in the BMP
    return s;
}

}  // namespace

bool EcrivainListesMots::LisOrthographes(const std::string& dossier)
{
    mesClassiques.clear();
    mesRectifies.clear();
    // The second file is read only if the first succeeded.
    jAiLesOrthographes = LisMotsEntrees(dossier + "/classique/fr.dic", mesClassiques) &&
                         LisMotsEntrees(dossier + "/rectifiee/fr.dic", mesRectifies);
    if (!jAiLesOrthographes) {
        // One list without the other would mark lemmas wrongly, so a partial result is dropped and
        // the reason kept for the report.
        mesClassiques.clear();
        mesRectifies.clear();
        maRaison = "hunspell-fr-classical or hunspell-fr-revised not fetched into " + dossier;
    }
    return jAiLesOrthographes;
}

void EcrivainListesMots::SansOrthographes(const std::string& raison)
{
    // The word sets may still hold earlier content; this flag is what keeps Construis from
    // consulting them.
    jAiLesOrthographes = false;
    maRaison = raison;
}

std::u16string EcrivainListesMots::CleAnagramme(const std::u16string& forme)
{
    return bdx::CleAnagramme(forme);
}

// Works in three steps: one encoded record per reading, then the form automaton with its records,
// then the anagram automaton with its number lists. The report is reset first, and both images are
// replaced.
void EcrivainListesMots::Construis(const CompilateurLexique& compilateur, const EmetteurLexique& emetteur,
                                   RapportListesMots& rapport)
{
    const auto debut = std::chrono::steady_clock::now();
    rapport = RapportListesMots();
    rapport.orthographes = jAiLesOrthographes;
    rapport.sansOrthographes = jAiLesOrthographes ? "" : maRaison;
    const std::map<const LexemeSource*, uint8_t>& classes = compilateur.DonneClasses();

    // Every reading of every form, then sorted by form (the lexemes' order
    // kept among the readings of a form).
    struct Lecture {
        std::u16string forme;
        // Rank of creation, which keeps the readings of one form in lexeme order after the sort.
        uint32_t ordre;
        uint32_t categorie;
        std::vector<uint8_t> octets;
    };
    std::vector<Lecture> lectures;
    bdx::InfoPourFormeDico info;
    bdx::TamponMemoire tampon(64);
    for (const auto& [cle, lx] : compilateur.DonneSource().DonneLexemes()) {
        if (!EstDansListePrincipale(lx)) continue;
        const int cleLexeme = emetteur.DonneCle(&lx);
        const int32_t no = cleLexeme < 0 ? -1 : emetteur.DonneEcrivain().DonneNoLexie(cleLexeme);
        // A lexeme that the emitter gave no key or no word number cannot be referred to, so none
        // of its forms enter the lists.
        if (no < 0) continue;
        const auto c = classes.find(&lx);
        const uint8_t classe = c == classes.end() ? 0 : c->second;
        // Strictly above 20: class 21 is flagged as current, class 20 or a missing class (0) is
        // not.
        uint32_t booleens = classe > 20 ? bdx::InfoPourFormeDico::kCourante : 0;
        if (jAiLesOrthographes) {
            // The spelling lists are in UTF-8 and the lemma in Mac Roman, so it is converted
            // before the lookup.
            const std::string lemme = EncodeUtf8(ConvertisseurMacRoman::VersUnicode(lx.lemme));
            const bool classique = mesClassiques.count(lemme) != 0, rectifie = mesRectifies.count(lemme) != 0;
            if (classique && !rectifie) ++rapport.lemmesClassiques;
            if (rectifie && !classique) ++rapport.lemmesRectifies;
            // A lemma in both lists or in neither gets both flags; one found in a single list gets
            // that list's flag alone. So each lemma has at least one flag, and words the lists do
            // not know are not shut out of either spelling.
            if (classique || !rectifie) booleens |= bdx::InfoPourFormeDico::kTraditionnelle;
            if (rectifie || !classique) booleens |= bdx::InfoPourFormeDico::kRectifiee;
        } else {
            booleens |= bdx::InfoPourFormeDico::kTraditionnelle | bdx::InfoPourFormeDico::kRectifiee;
        }
        info.monNoMot = static_cast<uint32_t>(no);
        info.monNoMotRepresentant = info.monNoMot;
        info.maFreq = classe;
        // The step through 16 bits keeps a negative category from filling the upper half: -1
        // becomes 65535.
        info.maCateg = static_cast<uint32_t>(static_cast<uint16_t>(lx.categorie));
        info.booleens = booleens;
        for (const FormeSource& f : lx.formes) {
            // info is reused for all readings, so the inflections of the previous form must go
            // first; the fields set above hold for the whole lexeme.
            info.mesNosFlexions.Vide();
            if (lx.EstVerbe()) {
                for (int k = 0; k < kNbCodesVerbaux; ++k)
                    if (f.codes.test(static_cast<std::size_t>(k)))
                        info.mesNosFlexions.AjouteFin(static_cast<uint8_t>(k));
            } else if (f.genre != 0 || f.nombre != 0) {
                // Number in bits 0 and 1, gender in bits 2 and 3: number 2 with gender 1 gives 2 +
                // 4 = 6. A form with neither gets no inflection byte.
                info.mesNosFlexions.AjouteFin(static_cast<uint8_t>((f.nombre & 3) | ((f.genre & 3) << 2)));
            }
            tampon.Vide();
            info.Ecris(tampon);
            const unsigned char* d = tampon.DonneDonnees();
            // The bytes are copied out because the buffer is emptied for the next form.
            lectures.push_back({VersUtf16(ConvertisseurMacRoman::VersUnicode(f.forme)),
                                static_cast<uint32_t>(lectures.size()), info.maCateg,
                                std::vector<uint8_t>(d, d + tampon.DonneTaille())});
        }
    }
    // Brings equal forms together, which the grouping below needs. The second criterion leaves no
    // ties, so std::sort gives the same order on each run.
    std::sort(lectures.begin(), lectures.end(), [](const Lecture& a, const Lecture& b) {
        return a.forme != b.forme ? a.forme < b.forme : a.ordre < b.ordre;
    });

    bdx::EcrivainAutomateAcycliqueMin automate;
    bdx::EcrivainFichierIndexe enregistrements;
    std::vector<std::pair<std::u16string, uint32_t>> cles;  // (key, word number)
    uint32_t numero = 0;
    std::vector<uint8_t> octets;
    for (std::size_t i = 0; i < lectures.size();) {
        const std::u16string& forme = lectures[i].forme;
        std::size_t fin = i;
        octets.clear();
        for (; fin < lectures.size() && lectures[fin].forme == forme; ++fin) {
            octets.insert(octets.end(), lectures[fin].octets.begin(), lectures[fin].octets.end());
            ++rapport.enregistrementsParCategorie[static_cast<int>(lectures[fin].categorie)];
            ++rapport.enregistrements;
        }
        // The number of readings is checked before anything is added for this form.
        if (fin - i > bdx::FichierIndexe::kNbElementsMax)
            throw std::length_error("more than 255 readings of the form \"" +
                                    EncodeUtf8(std::u32string(forme.begin(), forme.end())) + "\"");
        // One word and one record are added per distinct form, in step, so the record of a form
        // has the same rank as the form.
        automate.AjouteMot(forme);
        enregistrements.AjouteEnregistrement(fin - i, octets);
        std::u16string cle = CleAnagramme(forme);
        // A form with an empty key has no place in the anagram list but still takes a number,
        // since its word and record exist.
        if (!cle.empty()) cles.emplace_back(std::move(cle), numero);
        ++numero;
        i = fin;
    }
    monPrincipal = automate.Termine("MOTS");
    rapport.mots = automate.DonneNbMots();
    rapport.etats = automate.DonneNbEtats();
    rapport.transitions = static_cast<long>(automate.DonneNbTransitions());
    // The records follow the automaton directly in the same image.
    const std::vector<uint8_t> table = enregistrements.Termine("FORM");
    monPrincipal.insert(monPrincipal.end(), table.begin(), table.end());

    bdx::EcrivainAutomateAcycliqueMin automateCles;
    bdx::EcrivainFichierIndexe numeros;
    // Sorts by key and then by number, so equal keys are adjacent and the numbers in a record
    // ascend.
    std::sort(cles.begin(), cles.end());
    for (std::size_t i = 0; i < cles.size();) {
        const std::u16string& cle = cles[i].first;
        tampon.Vide();
        std::size_t fin = i;
        // Numbers are written in compact form one after another; the record's element count, fin -
        // i, tells how many there are.
        for (; fin < cles.size() && cles[fin].first == cle; ++fin) bdx::EcrisEntierCompact(tampon, cles[fin].second);
        if (fin - i > bdx::FichierIndexe::kNbElementsMax)
            throw std::length_error("more than 255 words of the anagram key \"" +
                                    EncodeUtf8(std::u32string(cle.begin(), cle.end())) + "\"");
        automateCles.AjouteMot(cle);
        const unsigned char* d = tampon.DonneDonnees();
        numeros.AjouteEnregistrement(fin - i, std::vector<uint8_t>(d, d + tampon.DonneTaille()));
        i = fin;
    }
    mesAnagrammes = automateCles.Termine("ANAG");
    rapport.cles = automateCles.DonneNbMots();
    rapport.etatsCles = automateCles.DonneNbEtats();
    rapport.transitionsCles = static_cast<long>(automateCles.DonneNbTransitions());
    const std::vector<uint8_t> tableCles = numeros.Termine("NUMS");
    mesAnagrammes.insert(mesAnagrammes.end(), tableCles.begin(), tableCles.end());

    rapport.taille03 = monPrincipal.size();
    rapport.taille09 = mesAnagrammes.size();
    rapport.ecrit = true;
    // Covers the whole of Construis, but not the reading of the spelling lists, which happens
    // earlier.
    rapport.secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}
