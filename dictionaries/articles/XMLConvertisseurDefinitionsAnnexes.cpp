// The definitions converter's annexes (the forms, notes, abbreviations,
// affixes, guides, frequency and etymology of the entry) and its faulty
// locutions (the anglicisms, calques, improprieties, pleonasms and false
// friends that the lexicon's alerts name on the word's cooccurrences).

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

#include "base/text/UniCaractere.h"
#include "dictionaries/DicoDiacro.h"
#include "dictionaries/DicoHistorique.h"
#include "dictionaries/articles/LectureAnnexes.h"
#include "dictionaries/articles/LectureAnnexesMot.h"
#include "dictionaries/articles/TableMarquesUsage.h"
#include "dictionaries/articles/XMLConvertisseurDefinitions.h"
#include "engine/lexicon/CoocDico.h"

namespace {

using Generateur = XMLGenerateurDefinitions;

// Used as the "no usage mark" value: callers preset a code to it before Flechis, and a code still
// equal to it afterwards creates no mark.
constexpr uint16_t kSansMarque = 149;
// Category codes compared with DonneCategorie. A proper noun gets no forms at all, and a plain
// noun must carry one of four traits before equal forms can make it invariable.
constexpr uint16_t kNomPropre = 68;
constexpr uint16_t kNom = 45;

// Decodes lexicon bytes, whereas Texte decodes the UTF-8 literals of this source. Mixing the two
// garbles accented letters, since é is the single byte 0x8E in Mac Roman.
UniChaine MacRoman(std::string_view octets)
{
    // The length is passed explicitly because a string_view cut out of a longer text has no
    // terminating zero of its own.
    return UniChaine(octets.data(), UniChaine::kCodageMacRoman, static_cast<int>(octets.size()));
}

UniChaine Texte(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

// For lexicon text that goes into a field holding markup: the angle brackets are escaped after
// decoding, so that they cannot be taken for tags.
UniChaine TexteLexique(std::string_view octets)
{
    return XMLConvertisseurOuvrage::EchappeChevrons(MacRoman(octets));
}

uint32_t Mot32(const uint8_t* p)
{
    // Each byte is widened to 32 unsigned bits before its shift; a plain uint8_t would be promoted
    // to a signed int, and a first byte of 0x80 or more would reach the sign bit. The bytes 40 00
    // 00 10 give 0x40000010.
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// The group of faulty locutions of an alert code: its type and its mark
// (empty when none); false for a code that files no locution.
bool GroupeDeCode(uint16_t code, const char** type, const char** marque)
{
    *marque = "";
    // The codes accepted here are the same set as in EstCodeLocutionFautive, and the two must
    // change together: a code added there alone is read and then dropped, and a code added here
    // alone is not read at all.
    if (code == 105 || code == 106) {
        *type = "Anglicisme";
    } else if (code == 107 || code == 108) {
        *type = "Calque";
        if (code == 108) *marque = "Québec";
    } else if (code == 111) {
        *type = "Impropre";
    } else if (code == 112) {
        *type = "Pléonasme";
    } else if ((code >= 150 && code <= 158) || code == 160) {
        *type = "Faux ami";
    } else if (code == 159 || (code >= 161 && code <= 163)) {
        *type = "Faux ami";
        *marque = "Québec";
    } else {
        // On this path the type is left untouched, so a caller must test the result before using
        // it.
        return false;
    }
    return true;
}

// The codes whose messages are read for faulty locutions.
bool EstCodeLocutionFautive(uint16_t code)
{
    return (code >= 105 && code <= 108) || code == 111 || code == 112 || (code >= 150 && code <= 163);
}

// The blank bytes of the Mac Roman character table.
bool EstBlancMacRoman(unsigned char c)
{
    return c == 0x05 || (c >= 0x09 && c <= 0x0D) || c == 0x11 || c == 0x20 || c == 0xCA;
}

}  // namespace

bool XMLConvertisseurDefinitions::EstPlusieursMots(const UniChaine& texte)
{
    return !texte.EstVide() && (texte.Contient(UniChar{u' '}) || texte.Contient(UniChar{u'\u2019'}));
}

std::vector<XMLConvertisseurDefinitions::RecordTrait> XMLConvertisseurDefinitions::LisRecordsTrait(const uint8_t* zone,
                                                                                                   std::size_t taille,
                                                                                                   uint32_t debut)
{
    std::vector<RecordTrait> records;
    if (zone == nullptr) return records;
    // Example with a 20-byte area and a start of 0: flags 0x40000000 make a 12-byte record, so the
    // next starts at 12. Its 8 bytes just fit; flagged 0x20000000 it is taken and ends the list,
    // but flagged with a value it would need 12 bytes and is left out.
    std::size_t i = debut;
    while (records.size() < static_cast<std::size_t>(kMaxRecordsTrait)) {
        // The position is compared with the size first because the subtraction is unsigned: a
        // start past the end would otherwise wrap round to a huge remaining length.
        if (i > taille || taille - i < 8) break;
        const uint32_t drapeaux = Mot32(zone + i);
        const bool avecValeur = (drapeaux & 0x40000000u) != 0;
        if (avecValeur && taille - i < 12) break;
        RecordTrait r;
        r.decalage = Mot32(zone + i + 4);
        // The value stays unset when the flag is absent, which lets CollecteAlertesTrait tell a
        // stored zero from no value.
        if (avecValeur) r.valeur = Mot32(zone + i + 8);
        records.push_back(r);
        if ((drapeaux & 0x20000000u) != 0) break;
        i += avecValeur ? 12 : 8;
    }
    return records;
}

void XMLConvertisseurDefinitions::ConvertisAnnexes(Mot* mot, const UniChaine& texte, InterfaceAnalexAbs* interface,
                                                   DicoDiacro* diacro, DicoHistorique* historique,
                                                   XMLGenerateurDefinitions* generateur)
{
    if (mot == nullptr) return;
    LectureAnnexesMot lecture(mot);
    ConvertisAnnexes(&lecture, texte, interface, diacro, historique, generateur);
}

void XMLConvertisseurDefinitions::ConvertisAnnexes(LectureAnnexes* lecture, const UniChaine& mot,
                                                   InterfaceAnalexAbs* interface, DicoDiacro* diacro,
                                                   DicoHistorique* historique, XMLGenerateurDefinitions* generateur)
{
    // Tested before any member is changed, so a refused call leaves the converter's current
    // reading and generator as they were.
    if (generateur == nullptr || !generateur->mesAnnexesEnAttente || lecture == nullptr) return;
    // The filling methods take no reading or generator as parameters: they work through these
    // members, and Gen() casts monGenerateur. The members must therefore be set before
    // RemplisFormes and RemplisAnnexes run.
    maLecture = lecture;
    monInterface = interface;
    monDicoDiacro = diacro;
    monDicoHistorique = historique;
    monGenerateur = generateur;
    RemplisRefVedette(lecture->DonneMot(), mot);
    RemplisFormes();
    RemplisAnnexes(generateur->monIndicateurCode);
    // Lowered last, so an exception during the filling leaves the generator still marked as
    // waiting.
    generateur->mesAnnexesEnAttente = false;
}

// Fills the four lists by one of three routes: blank, the nominal inflection, or four conjugated
// forms for a verb. In each case every list ends up with at least one element, possibly empty.
void XMLConvertisseurDefinitions::RemplisFormes()
{
    Generateur& g = *Gen();
    LectureAnnexes& l = *maLecture;
    g.monInvariable = false;
    const int option = l.DonneOptionAffichage() | 0x800;
    // The index k has one meaning throughout the method: 0 masculine singular, 1 masculine plural,
    // 2 feminine singular, 3 feminine plural. The genre and number tables, the marks and the verb
    // codes all follow this order.
    std::vector<UniChaine>* listes[4] = {&g.mesFormesMS, &g.mesFormesMP, &g.mesFormesFS, &g.mesFormesFP};
    const auto vide = [&] {
        // A blank list holds one empty form rather than nothing, the same shape that DecoupeFormes
        // gives for an empty text.
        for (auto* liste : listes) liste->assign(1, UniChaine());
    };
    if (l.DonneCategorie() == kNomPropre || l.SansFormesFlechies()) {
        vide();
    } else if (l.AFlexionNominale()) {
        const int genres[4] = {1, 1, 2, 2};
        const int nombres[4] = {1, 2, 1, 2};
        for (int k = 0; k < 4; ++k) {
            // Reset on each turn, so that the mark of one form cannot carry over to the next.
            uint16_t code = kSansMarque;
            const std::string texte = l.Flechis(genres[k], nombres[k], option, &code);
            *listes[k] = DecoupeFormes(texte, genres[k], nombres[k]);
            if (code != kSansMarque) g.mesMarquesFormes[k] = CreeMarque(code);
        }
        // Looks at the first form alone: a list whose first piece is empty counts as having no
        // form, even if another piece follows.
        const auto aForme = [](const std::vector<UniChaine>* liste) {
            return !liste->empty() && !liste->front().EstVide();
        };
        // Invariable means four filled and equal lists, or, for an adjectival entry, one gender
        // missing and the other with equal singular and plural. A plain noun with the same
        // singular and plural and no feminine is thus not marked invariable, unless it has one of
        // the traits listed below.
        const bool ms = aForme(listes[0]), mp = aForme(listes[1]), fs = aForme(listes[2]), fp = aForme(listes[3]);
        const bool adjectival =
            l.DonneCategorie() != kNom || l.ATrait(345) || l.ATrait(1302) || l.ATrait(346) || l.ATrait(337);
        if (ms && mp && fs && fp && g.mesFormesMS == g.mesFormesMP && g.mesFormesMP == g.mesFormesFS &&
            g.mesFormesFS == g.mesFormesFP)
            g.monInvariable = true;
        else if (adjectival && ms && mp && !fs && !fp && g.mesFormesMS == g.mesFormesMP)
            g.monInvariable = true;
        else if (adjectival && !ms && !mp && fs && fp && g.mesFormesFS == g.mesFormesFP)
            g.monInvariable = true;
    } else if (!l.EstVerbeConjugable() || l.ATrait56Ou57Ou58()) {
        vide();
    } else {
        // The codes are not in increasing order: 46 fills the masculine plural and 45 the feminine
        // singular, to match the order of the lists. These forms are not split at a slash.
        const int codes[4] = {44, 46, 45, 47};
        for (int k = 0; k < 4; ++k) listes[k]->assign(1, TexteLexique(l.Conjugue(codes[k], option)));
    }
    // Four blank lists do not count as an annex found; one non-empty form is enough.
    bool forme = false;
    for (auto* liste : listes)
        for (const UniChaine& f : *liste) forme = forme || !f.EstVide();
    if (g.monInvariable || forme) g.monAnnexeTrouvee = true;
}

std::vector<UniChaine> XMLConvertisseurDefinitions::DecoupeFormes(const std::string& texte, int genre, int /*nombre*/)
{
    std::vector<UniChaine> formes;
    // When the entry's own form contains a slash, the slash belongs to the word and does not
    // separate variants, so the text is kept whole.
    if (maLecture->DonneFormeLexie().find('/') != std::string::npos) {
        formes.push_back(DonneFormeStylee(texte, genre));
        return formes;
    }
    std::size_t debut = 0;
    // Without such a slash, "a/b" gives "a" and "b". The piece after the last slash is added below
    // the loop, so "a/" gives "a" and an empty form, and an empty text gives one empty form.
    for (std::size_t barre; (barre = texte.find('/', debut)) != std::string::npos; debut = barre + 1)
        formes.push_back(DonneFormeStylee(texte.substr(debut, barre - debut), genre));
    formes.push_back(DonneFormeStylee(texte.substr(debut), genre));
    return formes;
}

// Gives a form its raised or lowered letters when trait 459 is present. The displayed form
// supplies the styling of the singular, and an ending added to that singular is styled here;
// whatever fits neither case falls back to plain escaped text.
UniChaine XMLConvertisseurDefinitions::DonneFormeStylee(const std::string& piece, int genre)
{
    if (piece.empty()) return UniChaine();
    LectureAnnexes& l = *maLecture;
    if (!l.ATrait(459)) return TexteLexique(piece);
    const int option = l.DonneOptionAffichage();
    uint16_t code = kSansMarque;
    // The singular of the same genre is the reference: the piece is either equal to it or split
    // into this base and an ending.
    const std::string base = l.Flechis(genre, 1, option, &code);
    if (piece == base) return XMLConvertisseurOuvrage::EchappeChevrons(l.DonneFormeAffichee(option, genre));
    // Example: with base "1e", piece "1es" and a marker whose last but one character is "^", the
    // result is the displayed form of "1e" followed by "<sup>s</sup>".
    if (!base.empty() && piece.size() > base.size() && piece.compare(0, base.size(), base) == 0) {
        const std::string marqueur =
            genre == 2 && l.ATrait(460) ? l.DonneTexteTrait(460, 4) : l.DonneTexteTrait(459, 4);
        // The character before the last is read, so a marker shorter than two characters cannot be
        // used and leads to the plain text.
        if (marqueur.size() >= 2) {
            const char avant = marqueur[marqueur.size() - 2];
            if (avant == '^' || avant == '_') {
                const char* balise = avant == '^' ? "sup>" : "sub>";
                UniChaine r = XMLConvertisseurOuvrage::EchappeChevrons(l.DonneFormeAffichee(option, genre));
                for (std::size_t i = base.size(); i < piece.size(); ++i) {
                    std::string run = std::string("<") + balise;
                    const unsigned char c = static_cast<unsigned char>(piece[i]);
                    // The brackets are escaped by hand because this run already contains real
                    // tags, which EchappeChevrons would escape along with the character.
                    run += c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, piece[i]);
                    run += std::string("</") + balise;
                    r += MacRoman(run);
                }
                return r;
            }
        }
    }
    return TexteLexique(piece);
}

// Must run after ConvertisAnnexes has set the members. Most parts append to the generator, and
// monAnnexeTrouvee is raised only where something was really found.
void XMLConvertisseurDefinitions::RemplisAnnexes(bool indicateurCode)
{
    Generateur& g = *Gen();
    LectureAnnexes& l = *maLecture;
    // 1. The notes.
    AjouteNotes(l.EcrisNotesEntree(indicateurCode), g.mesNotesEntree);
    AjouteNotes(l.EcrisNotesFlexion(), g.mesNotesFlexion);
    AjouteNotes(l.EcrisNotesProscrites(indicateurCode), g.mesNotesProscrites);
    // 2. The abbreviations and symbols.
    const int option = l.DonneOptionAffichage();
    for (const auto& [code, numero] : l.DonneAbreviations()) {
        const std::optional<LectureAnnexes::LectureLiee> liee = l.DonneMotLie(numero, option);
        // A number that leads to no linked reading is skipped and does not count as an annex.
        if (!liee) continue;
        // A code other than 454, 455 and 457 keeps the empty title, and its entry is still listed
        // under it.
        const char* titre = "";
        if (code == 454 || code == 455)
            titre = liee->symbole ? "Symbole" : "Abréviation";
        else if (code == 457)
            titre = "Symbole";
        // The title is the key, so several abbreviations gather under one heading; AjouteAffixes
        // files its prefixes and suffixes in the same container.
        g.mesAbreviations[Texte(titre)].push_back(
            {numero, XMLConvertisseurOuvrage::EchappeChevrons(liee->forme), UniChaine()});
        g.monAnnexeTrouvee = true;
    }
    // 3. The prefixes and suffixes.
    AjouteAffixes("Préfixe", 63, 2216);
    AjouteAffixes("Suffixe", 64, 2217);
    // 4. The guides, in increasing order of their rules.
    // The entry's own guides: a headword is no verb of a sentence, so no
    // construction kind chooses among a verb's entries.
    std::vector<int> regles = l.DonneReglesGuides(0, false);
    std::sort(regles.begin(), regles.end());
    bool guide = false;
    for (const int regle : regles) {
        const std::optional<UniChaine> titre = l.DonneArticleGuide(regle);
        if (!titre) continue;
        g.mesGuides.emplace_back(regle, *titre);
        guide = true;
    }
    if (guide) g.monAnnexeTrouvee = true;
    // 5. The frequency.
    const int frequence = l.DonneIndiceFrequence();
    // -1 stands for no frequency. An index of 0 is a real value and is kept.
    g.monAvecFrequence = frequence != -1;
    if (g.monAvecFrequence) {
        g.monIndiceFrequence = frequence;
        g.monAnnexeTrouvee = true;
    }
    // 6. The etymology and the century of first attestation.
    if (monAvecEtymologie && monDicoDiacro != nullptr) {
        bdx::ListeT<diacro::Etymologie> etymologies;
        g.monEtymologieConnue = monDicoDiacro->DonneEtymologies(l.DonneAnalex(), l.DonneNoLexie(), etymologies);
        if (g.monEtymologieConnue) {
            g.monAnnexeTrouvee = true;
            // Emptied before the copy, so the etymologies replace earlier ones instead of adding
            // to them.
            g.mesDonneesEtymologie.clear();
            for (int i = 0; i < static_cast<int>(etymologies.DonneTaille()); ++i)
                g.mesDonneesEtymologie.push_back(etymologies[i]);
        }
        // The century is looked up only for an entry whose etymology is known; otherwise
        // monSiecleAttestation is not touched.
        if (g.monEtymologieConnue && monDicoHistorique != nullptr) {
            // The first century of the history: its earliest.
            DicoHistorique::Historique historique;
            g.monSiecleAttestation = 0;
            if (monDicoHistorique->DonneHistorique(l.DonneNoLexieHistorique(), &historique)) {
                for (int i = 0; i < static_cast<int>(historique.siecles.DonneTaille()); ++i) {
                    const int siecle = historique.siecles[i].numero;
                    // Zero means none found yet, so numbers of 0 or less must be ignored. The
                    // numbers 0, 17, 16 give 17 and then 16.
                    if (siecle > 0 && (g.monSiecleAttestation == 0 || siecle < g.monSiecleAttestation))
                        g.monSiecleAttestation = siecle;
                }
            }
        }
    }
}

// Walks the text once, copying characters and tags into the current note and keeping a stack of
// the open elements. "<i>a<br />b</i>" gives "<i>a</i>" and "<i>b</i>".
std::vector<UniChaine> XMLConvertisseurDefinitions::DecoupeNotes(const UniChaine& html)
{
    std::vector<UniChaine> notes;
    if (html.EstVide()) return notes;
    const std::u16string_view v = html.Vue();
    constexpr std::u16string_view kCoupure = u"<br />";
    // The elements open where the text is: each note closes them at its cut
    // and the next one opens them again, so that every note stays
    // well-formed when a style runs over a line break.
    struct Ouvert {
        std::u16string_view nom;
        std::u16string_view balise;
    };
    // The entries are views into the text of html, not copies, so they are valid only while that
    // text lives unchanged. The whole tag is kept beside the name so that it can be reopened with
    // its attributes.
    std::vector<Ouvert> ouverts;
    // Closes from the innermost element outwards, as nesting requires, and leaves the stack as it
    // is because the next note reopens the same elements.
    const auto ferme = [&ouverts](std::u16string& note) {
        for (auto o = ouverts.rbegin(); o != ouverts.rend(); ++o) {
            note += u"</";
            note += o->nom;
            note += u'>';
        }
    };
    std::u16string note;
    bool vide = true;  // nothing of the text in the note yet
    std::size_t i = 0;
    while (i < v.size()) {
        if (v[i] != u'<') {
            note += v[i++];
            vide = false;
            continue;
        }
        const std::size_t fin = v.find(u'>', i);
        // A "<" with no ">" after it starts no tag: the rest of the text is taken as it stands.
        if (fin == std::u16string_view::npos) {
            note.append(v.substr(i));
            vide = false;
            break;
        }
        const std::u16string_view balise = v.substr(i, fin + 1 - i);
        // Moved past the tag before the test below, where the index less the tag's length is the
        // tag's start. In "a<br />b" the index is 7 of 8 and the start is 1, so the text is cut
        // there.
        i = fin + 1;
        // A break at the text's start or end stays in its note.
        if (balise == kCoupure && i - balise.size() > 0 && i < v.size()) {
            if (!vide) {
                ferme(note);
                notes.emplace_back(note.data(), static_cast<int>(note.size()));
            }
            note.clear();
            for (const Ouvert& o : ouverts) note += o.balise;
            // The reopened tags do not count as content, so two breaks in a row inside a style
            // produce no note made of tags alone.
            vide = true;
            continue;
        }
        note += balise;
        vide = false;
        const bool fermante = balise.size() > 2 && balise[1] == u'/';
        // Removes "<" or "</" in front and ">" behind: "</i>" has 4 characters and leaves 1, the
        // "i".
        const std::u16string_view corps = balise.substr(fermante ? 2 : 1, balise.size() - (fermante ? 3 : 2));
        // The name ends at the first space. Without one, find returns its largest value and the
        // minimum brings it back to the whole body.
        const std::u16string_view nom = corps.substr(0, std::min(corps.find(u' '), corps.size()));
        if (fermante) {
            // A closing tag that does not match the innermost open element is copied to the note
            // but takes nothing off the stack.
            if (!ouverts.empty() && ouverts.back().nom == nom) ouverts.pop_back();
        } else if (balise.size() < 2 || balise[balise.size() - 2] != u'/') {
            ouverts.push_back({nom, balise});
        }
    }
    ferme(note);
    notes.emplace_back(note.data(), static_cast<int>(note.size()));
    return notes;
}

void XMLConvertisseurDefinitions::AjouteNotes(const std::string& texteStyle, std::vector<UniChaine>& liste)
{
    if (texteStyle.empty()) return;
    const std::vector<UniChaine> notes = DecoupeNotes(XMLConvertisseurOuvrage::EnHTML(texteStyle));
    if (notes.empty()) return;
    liste.insert(liste.end(), notes.begin(), notes.end());
    Gen()->monAnnexeTrouvee = true;
}

// The trait's text holds the affixes separated by 0x0B, and the second trait holds their numbers
// in the same order; the two are paired one by one.
void XMLConvertisseurDefinitions::AjouteAffixes(const char* titre, uint16_t trait, uint16_t traitValeur)
{
    LectureAnnexes& l = *maLecture;
    if (!l.ATrait(trait) || !l.ATrait(traitValeur)) return;
    const std::string texte = l.DonneTexteTrait(trait, 6);
    const std::vector<int32_t> valeurs = l.DonneValeursConditions(traitValeur);
    std::size_t debut = 0;
    for (const int32_t valeur : valeurs) {
        // Stops when there are more numbers than pieces, and keeps substr from throwing past the
        // end. For a text of 3 bytes holding "a", 0x0B and "b", the start goes 0, 2, 4, and 4 ends
        // the loop after two affixes.
        if (debut > texte.size()) break;
        const std::size_t fin = std::min(texte.find('\x0B', debut), texte.size());
        Gen()->mesAbreviations[Texte(titre)].push_back(
            {valeur, TexteLexique(std::string_view(texte).substr(debut, fin - debut)), UniChaine()});
        Gen()->monAnnexeTrouvee = true;
        debut = fin + 1;
    }
}

void XMLConvertisseurDefinitions::RemplisFormesMot()
{
    // Without an engine interface the set is not filled; while it is empty, ContientFormeDuMot
    // rejects every expression and no faulty locution is added.
    if (!mesFormesMot.empty() || monInterface == nullptr || maLecture == nullptr) return;
    std::unique_ptr<InterfaceAnalexAbs::MotResultat> resultat(
        monInterface->CreeMotResultatTexte(maLecture->DonneNoLexie(), MacRoman(maLecture->DonneFormeLexie()), nullptr));
    if (resultat != nullptr) monInterface->DonneFormes(*resultat, mesFormesMot);
}

void XMLConvertisseurDefinitions::CollecteLocutionsFautives()
{
    if (maLecture == nullptr) return;
    // Entries with trait 58 and those of the personal dictionary get no faulty locutions.
    if (maLecture->ATrait(58) || maLecture->EstDuDicoPerso()) return;
    CollecteAlertesDico(maLecture->DonneCoocDico());
    CollecteAlertesTraits();
}

void XMLConvertisseurDefinitions::CollecteAlertesTraits()
{
    // The order of these calls shows in the result: groups and locutions are added in the order in
    // which their alerts are met, after those of the entry's own cooccurrences.
    CollecteAlertesTrait(1, 2420);
    CollecteAlertesTrait(8, 2421);
    CollecteAlertesTrait(2, 2419);
    CollecteAlertesTrait(0xFFFF, 2422);
}

void XMLConvertisseurDefinitions::CollecteAlertesTrait(uint16_t sorte, uint16_t trait)
{
    // The trait's value is the offset of its records in the condition area, and 0 means that it
    // has none.
    const uint32_t valeur = maLecture->DonneValeurTrait(trait);
    if (valeur == 0) return;
    const auto [zone, taille] = maLecture->DonneZoneConditions();
    for (const RecordTrait& r : LisRecordsTrait(zone, taille, valeur)) {
        // A stored value wins, even when it is 0; without one, trait 2422 uses 0 and the other
        // traits 2.
        const uint32_t v = r.valeur ? *r.valeur : trait == 2422 ? 0 : 2;
        CollecteAlertesDico(maLecture->CreeCoocDicoRelation(r.decalage, sorte, trait, v));
    }
}

void XMLConvertisseurDefinitions::CollecteAlertesDico(CoocDico* dico)
{
    if (dico == nullptr) return;
    for (int i = 0; i < dico->DonneNbEntrees(); ++i) CollecteAlertesCooc(dico, dico->DonneAlertesEntree(i));
    CollecteAlertesRegime(dico, dico->DonneAlertesRegime());
}

void XMLConvertisseurDefinitions::CollecteAlertesCooc(CoocDico* dico, uint32_t liste)
{
    CollecteAlertes(dico, liste, 2);
}

void XMLConvertisseurDefinitions::CollecteAlertesRegime(CoocDico* dico, uint32_t liste)
{
    CollecteAlertes(dico, liste, 3);
}

void XMLConvertisseurDefinitions::CollecteAlertes(CoocDico* dico, uint32_t liste, uint8_t sorte)
{
    if (liste == 0) return;
    for (const LectureAnnexes::Alerte& a : maLecture->DonneAlertes(dico, liste, sorte)) {
        // The two low bits of the flags are the alert's class. It is passed on as the "sorte" of
        // AnalyseMessageAlerte, which is not the "sorte" of this method (2 for an entry's list, 3
        // for the regime's).
        const int classe = a.drapeaux & 3;
        if (sorte == 3 && classe == 1) continue;
        if (EstCodeLocutionFautive(a.code) && !a.masquee) AnalyseMessageAlerte(a.explication, a.code, classe);
    }
}

// Recognises two layouts of message. In the first, the expression is the first marked text
// anywhere and the whole message explains it; in the second, the message opens with a fixed phrase
// and the explanation follows the first full stop after the expression. A message that fits
// neither adds nothing.
void XMLConvertisseurDefinitions::AnalyseMessageAlerte(const std::string& message, uint16_t code, int sorte)
{
    static const std::string kOuvre = "\x0BG";
    static const std::string kFerme = "\x0Bg";
    // An expression between two markers, and whether it qualifies.
    const auto prends = [&](std::size_t debut, std::size_t fin, bool* qualifie) {
        // The expression is judged to be several words before its inner codes are removed, and the
        // brackets are escaped last, once those codes are gone.
        UniChaine e = MacRoman(std::string_view(message).substr(debut, fin - debut));
        if (!e.EstVide()) e.MetsCarAIndex(UniCaractere::Minuscule(e[0]), 0);
        *qualifie = EstPlusieursMots(e);
        e.Remplace(MacRoman("\x0BS"), UniChaine());
        e.Remplace(MacRoman("\x0Bs"), UniChaine());
        return XMLConvertisseurOuvrage::EchappeChevrons(e);
    };
    Generateur::LocutionFautive locution;
    if ((code >= 150 && code <= 163) || sorte == 2) {
        const std::size_t ouvre = message.find(kOuvre);
        if (ouvre == std::string::npos) return;
        // The search starts two bytes further on because an opening marker is two bytes long, 0x0B
        // and "G".
        const std::size_t ferme = message.find(kFerme, ouvre + 2);
        if (ferme == std::string::npos) return;
        bool qualifie = false;
        locution.formes.push_back(prends(ouvre + 2, ferme, &qualifie));
        if (qualifie) AjouteLocutionFautive(message, code, std::move(locution));
        return;
    }
    // The literal is split after \xD5 because the "e" that follows is a hexadecimal digit and
    // would be read as part of the escape. The byte is the Mac Roman curly apostrophe.
    static const std::string kDebut =
        "L\xD5"
        "expression " +
        kOuvre;
    if (message.compare(0, kDebut.size(), kDebut) != 0) return;
    std::size_t debut = kDebut.size();
    std::size_t ferme = message.find(kFerme, debut);
    if (ferme == std::string::npos) return;
    static const std::string kOu = " ou ";
    // The closing marker is two bytes long, so this position is at most the message's end; compare
    // then finds a mismatch, whereas a position past the end would throw.
    if (message.compare(ferme + 2, kOu.size(), kOu) == 0) {
        bool qualifie = false;
        locution.formes.push_back(prends(debut, ferme, &qualifie));
        // When two expressions are joined by " ou ", both must be of several words: the first is
        // checked here, the second through acceptee.
        if (!qualifie) return;
        const std::size_t second = ferme + 2 + kOu.size();
        if (message.compare(second, kOuvre.size(), kOuvre) != 0) return;
        debut = second + 2;
        ferme = message.find(kFerme, debut);
        if (ferme == std::string::npos) return;
    }
    bool qualifie = false;
    locution.formes.push_back(prends(debut, ferme, &qualifie));
    const std::size_t apres = ferme + 2;
    const auto suit = [&](std::size_t i, const char* texte) {
        return message.compare(i, std::strlen(texte), texte) == 0;
    };
    // If neither " est un " nor " est une " follows, the expression is accepted on its word count
    // alone. If one does, the noun after it must also be one of those listed.
    bool acceptee = qualifie;
    if (suit(apres, " est un ")) {
        // 8 is the length of " est un ", and the 9 used below is that of " est une ". The final
        // space keeps the first test from matching the feminine.
        const std::size_t i = apres + 8;
        acceptee = acceptee && (suit(i, "anglicisme") ||
                                suit(i,
                                     "calque de l\xD5"
                                     "anglais") ||
                                suit(i, "pl\x8Eonasme"));
    } else if (suit(apres, " est une ")) {
        acceptee = acceptee && suit(apres + 9, "impropri\x8Et\x8E");
    }
    const std::size_t point = message.find('.', apres);
    if (point == std::string::npos) return;
    std::size_t i = point + 1;
    // Skips the blanks after the full stop and a closing guillemet (0xC8), so the explanation
    // starts at its first real character. If nothing is left, AjouteLocutionFautive drops the
    // locution for its empty definition.
    while (i < message.size() &&
           (EstBlancMacRoman(static_cast<unsigned char>(message[i])) || static_cast<unsigned char>(message[i]) == 0xC8))
        ++i;
    if (acceptee) AjouteLocutionFautive(message.substr(i), code, std::move(locution));
}

void XMLConvertisseurDefinitions::AjouteLocutionFautive(const std::string& explication, uint16_t code,
                                                        XMLGenerateurDefinitions::LocutionFautive locution)
{
    static const std::string kEnFrancais =
        "En fran\x8D"
        "ais, ";
    std::string texte = explication;
    // The lead-in is removed and the capital is restored further down: "En français, on dit"
    // becomes "On dit".
    if (texte.compare(0, kEnFrancais.size(), kEnFrancais) == 0) texte.erase(0, kEnFrancais.size());
    UniChaine definition = XMLConvertisseurOuvrage::EnHTML(texte);
    definition.NettoieBlancs();
    definition.ConsolideBlancs();
    definition.Remplace(Texte("« "), Texte("«\u00a0"));
    definition.Remplace(Texte(" »"), Texte("\u00a0»"));
    // Must come before the next line, which reads the first character.
    if (definition.EstVide()) return;
    definition.MetsCarAIndex(UniCaractere::Majuscule(definition[0]), 0);
    locution.definition = definition;

    const char* type = nullptr;
    const char* marque = nullptr;
    if (!GroupeDeCode(code, &type, &marque)) return;
    std::vector<UniChaine> types{Texte(type)};
    std::vector<UniChaine> marques;
    if (*marque != 0) marques.push_back(Texte(marque));
    auto& groupes = Gen()->mesLocutionsFautives;
    Generateur::GroupeLocutionsFautives* groupe = nullptr;
    // A group is identified by its type and its mark together: codes 105 and 106 share one, while
    // 107 and 108 are both "Calque" but stay apart because 108 has a mark.
    for (auto& g : groupes)
        if (g.types == types && g.marques == marques) {
            groupe = &g;
            break;
        }
    if (groupe == nullptr) {
        groupes.push_back({types, marques, {}});
        groupe = &groupes.back();
    }
    // The forms have to be loaded before the check, since ContientFormeDuMot is const and merely
    // reads the set.
    RemplisFormesMot();
    // Each expression must contain a form of the headword; if one of a pair joined by " ou " does
    // not, the whole locution is left out.
    for (const UniChaine& expression : locution.formes)
        if (!ContientFormeDuMot(expression)) return;
    groupe->locutions.push_back(std::move(locution));
}

bool XMLConvertisseurDefinitions::ContientFormeDuMot(const UniChaine& expression) const
{
    for (const UniChaine& forme : mesFormesMot) {
        int position = 0;
        // An empty form is passed over because it would be found in any expression.
        if (forme.EstVide() || !expression.Contient(forme, &position, 0, UniChaine::kOptionCasse)) continue;
        const int fin = position + forme.Longueur();
        // The form must stand as a whole word. In "faire part", "part" is found at 6 after a space
        // and ends at 10, the expression's length, so it counts; "art" is found at 7 after a "p"
        // and does not.
        const bool avant = position == 0 || UniCaractere::EstSeparateurDeMots(expression[position - 1]);
        const bool apres = fin >= expression.Longueur() || UniCaractere::EstSeparateurDeMots(expression[fin]);
        if (avant && apres) return true;
    }
    return false;
}
