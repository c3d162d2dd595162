/*
 * Gathers expanded dictionary forms into lexemes keyed by lemma and category, then completes them
 * with data from the mapping files. Ajoute filters a form, turns its tags into readings and passes
 * them to AjouteLecture, which creates or extends the lexemes. Verb tags, case flags and the tags
 * seen for grammatical words pile up meanwhile, so the Termine methods must wait until the last
 * dictionary form is in. The later edits look lexemes up by the same key and report a missing one
 * through their result.
 */
#include "engine/lexicon/generateur/LexiqueSource.h"

#include <algorithm>
#include <climits>

#include "engine/lexicon/generateur/ConvertisseurMacRoman.h"

// A linear search over the forms of one lexeme; the comparison is on Mac Roman bytes, so case and
// accents count.
int LexemeSource::Cherche(const std::string& forme) const
{
    for (std::size_t i = 0; i < formes.size(); ++i)
        if (formes[i].forme == forme) return static_cast<int>(i);
    return -1;
}

const LexemeSource* LexiqueSource::Cherche(const std::string& lemme, int16_t categorie) const
{
    auto it = mesLexemes.find({lemme, categorie});
    return it == mesLexemes.end() ? nullptr : &it->second;
}

namespace {

void AjouteSansDouble(std::vector<int16_t>& traits, int16_t code)
{
    if (std::find(traits.begin(), traits.end(), code) == traits.end()) traits.push_back(code);
}

}  // namespace

// The plain traits are added before the trait of meaning is checked, so they remain on the lexeme
// when the check throws. A semantique of 0 leaves the present trait of meaning alone, and giving
// the same one twice is accepted.
bool LexiqueSource::AjouteTraits(const TraitsLexie& t)
{
    auto it = mesLexemes.find({t.lemme, t.categorie});
    if (it == mesLexemes.end()) return false;
    LexemeSource& lx = it->second;
    for (int16_t code : t.traits) AjouteSansDouble(lx.traits, code);
    if (t.semantique != 0) {
        // The record has one trait of meaning.
        if (lx.trait != 0 && lx.trait != t.semantique)
            throw ErreurSourceLexique(mesCorrespondances.DonneCheminTraitsLexies(), t.ligne,
                                      "the lexeme already has the trait of meaning " + std::to_string(lx.trait));
        lx.trait = t.semantique;
    }
    return true;
}

LexemeSource* LexiqueSource::ChercheModifiable(const std::string& lemme, int16_t categorie)
{
    auto it = mesLexemes.find({lemme, categorie});
    return it == mesLexemes.end() ? nullptr : &it->second;
}

LexemeSource* LexiqueSource::FaisNomPropre(const std::string& lemme)
{
    // The target key is tested before the noun is taken out of the map; otherwise the insertion
    // below could meet an existing proper noun and the noun would be lost.
    if (mesLexemes.count({lemme, 68}) != 0) return nullptr;
    auto noeud = mesLexemes.extract({lemme, 45});
    if (noeud.empty()) return nullptr;
    // The node moves with its element: pointers to the lexeme stay valid.
    noeud.key().second = 68;
    // The category is held twice, in the key and in the lexeme, and both must change together.
    LexemeSource& lx = noeud.mapped();
    lx.categorie = 68;
    AjouteSansDouble(lx.traits, 1128);
    return &mesLexemes.insert(std::move(noeud)).position->second;
}

bool LexiqueSource::MetsValeurNombre(const ValeurNombre& v)
{
    auto it = mesLexemes.find({v.lemme, v.categorie});
    if (it == mesLexemes.end()) return false;
    LexemeSource& lx = it->second;
    // The check works both ways, so the traits must have been added before the values: a
    // multiplier value set before its lexeme has trait 1220 throws.
    const bool trait1220 = std::find(lx.traits.begin(), lx.traits.end(), 1220) != lx.traits.end();
    if (v.EstMultiplicateur() != trait1220)
        throw ErreurSourceLexique(mesCorrespondances.DonneCheminValeursNombres(), v.ligne,
                                  v.EstMultiplicateur() ? "a multiplier value without trait 1220"
                                                        : "a lexeme of trait 1220 without a multiplier value");
    lx.valeur = v.valeur;
    return true;
}

int LexiqueSource::AjouteTraitLemme(const std::string& lemme, int16_t categorie, int16_t trait)
{
    int n = 0;
    // Keys sort by lemma, then category, so starting from the smallest int16_t reaches the lemma's
    // first lexeme, and the loop ends at the next lemma. A lexeme that already has the trait is
    // counted too.
    for (auto it = mesLexemes.lower_bound({lemme, INT16_MIN}); it != mesLexemes.end() && it->first.first == lemme;
         ++it) {
        if (categorie != 0 && it->first.second != categorie) continue;
        AjouteSansDouble(it->second.traits, trait);
        ++n;
    }
    return n;
}

void LexiqueSource::TermineVerbes(const std::string& cheminDictionnaire)
{
    CompteursSource& c = mesCompteurs;
    for (auto& [cle, lx] : mesLexemes) {
        // A verb without recorded tags keeps its default constructions and enters none of the
        // counts below.
        if (!lx.EstVerbe() || lx.etiquettesVerbe.empty()) continue;
        ConstructionsVerbe tout;
        for (const auto& [etiquette, ligne] : lx.etiquettesVerbe) {
            ConstructionsVerbe une;
            std::string raison;
            if (!mesCorrespondances.DonneConstructions(etiquette, une, raison))
                throw ErreurSourceLexique(cheminDictionnaire, ligne, raison);
            // The union lets entries complete each other: one tag giving bit 0 and another bit 3
            // make principales 9, and the verb is counted as both transitive and intransitive.
            tout.Fusionne(une);
        }
        if (lx.etiquettesVerbe.size() > 1) ++c.verbesEtiquettesFusionnees;
        lx.constructions = tout.principales;
        lx.indirecte = tout.indirecte;
        for (int16_t t : tout.traits) AjouteSansDouble(lx.traits, t);
        const std::vector<int16_t>& traits = lx.traits;
        // Looks in the lexeme's full list, after the tags' traits have joined it, so a trait added
        // earlier from another source is counted as well.
        const auto a = [&traits](int16_t t) { return std::find(traits.begin(), traits.end(), t) != traits.end(); };
        // The counters are added to and not reset, so a second run would count the verbs twice.
        c.verbesTransitifs += (tout.principales & 1) != 0;
        c.verbesIntransitifs += (tout.principales & 8) != 0;
        c.verbesIndirects += tout.indirecte;
        c.verbesPronominaux += a(2671);
        c.verbesImpersonnels += a(2670);
        c.verbesEtre += a(2665);
        c.verbesEtreOuAvoir += a(2666);
        c.verbesCopules += a(2658);
    }
}

// The checks run from the tags to the form, the lemma and the readings, and a form that fails one
// is counted under that reason and leaves no lexeme behind. Gender, number and person are worked
// out once and shared by all the readings.
void LexiqueSource::Ajoute(const FormeExpansee& f)
{
    static const ConvertisseurMacRoman convertisseur;
    ++mesCompteurs.formesRecues;

    // The entry's own tags give the categories.
    struct Etiquette {
        std::string tag;
        const CategorieEtiquette* e;
    };
    std::vector<Etiquette> etiquettes;
    // The first nbMorphoEntree fields are the entry's own; those after them do not choose a
    // category, though they do take part in gender, number, person and verb codes below.
    for (std::size_t i = 0; i < f.nbMorphoEntree && i < f.morpho.size(); ++i) {
        const std::string& m = f.morpho[i];
        if (m.compare(0, 3, "po:") != 0) continue;
        std::string tag = EtiquetteSansPrefixe(m, "po:");
        const CategorieEtiquette* e = mesCorrespondances.DonneCategorie(tag);
        if (e == nullptr) {
            ++mesCompteurs.etiquettesInconnues[tag];
            continue;
        }
        // One refused tag drops the whole form, even when an earlier tag had given a category.
        if (e->sorte == CategorieEtiquette::refus) {
            ++mesCompteurs.refusEtiquette;
            return;
        }
        if (e->sorte == CategorieEtiquette::donneCategorie) etiquettes.push_back({tag, e});
    }

    std::string forme;
    std::string lemme;
    char32_t fautif = 0;
    RefusMacRoman refus = convertisseur.Convertis(f.forme, forme, &fautif);
    if (refus == RefusMacRoman::caractereAbsent) {
        // A form that several rules give is counted once.
        if (mesFormesRefusees.insert(f.forme).second) {
            ++mesCompteurs.refusMacRomanForme;
            ++mesCompteurs.caracteresAbsents[std::u32string(1, fautif)];
        }
        return;
    }
    // The lemma is converted only when the form passed; a reserved byte in either one ends in the
    // same counter below, which counts every occurrence and not distinct forms.
    if (refus == RefusMacRoman::aucun) {
        refus = convertisseur.Convertis(f.lemme, lemme, &fautif);
        if (refus == RefusMacRoman::caractereAbsent) {
            if (mesFormesRefusees.insert(f.forme).second) {
                ++mesCompteurs.refusMacRomanLemme;
                ++mesCompteurs.caracteresAbsents[std::u32string(1, fautif)];
            }
            return;
        }
    }
    if (refus == RefusMacRoman::octetReserve) {
        ++mesCompteurs.refusOctetReserve;
        return;
    }

    // A (form, tag) that mots-grammaticaux.txt names takes the file's
    // readings instead of the tag's.
    const bool nommee = mesCorrespondances.NommeMotGrammatical(forme);
    // The readings point at the tags held in etiquettes, which must therefore not grow or be
    // reordered from here on.
    std::vector<Lecture> lectures;
    for (const Etiquette& et : etiquettes) {
        if (nommee) {
            // The tag is noted even when no line replaces it: TermineMotsGrammaticaux compares the
            // file's lines with these tags.
            mesEtiquettesGrammaticales[forme].insert(et.tag);
            const std::vector<const LectureMotGrammatical*> remplace =
                mesCorrespondances.DonneLecturesMotGrammatical(forme, et.tag);
            if (!remplace.empty()) {
                // A line of category 0 removes the tag's reading and puts nothing in its place. If
                // that leaves no reading at all, the form is counted as having no category.
                for (const LectureMotGrammatical* l : remplace)
                    if (l->categorie != 0) lectures.push_back({l->categorie, 0, l, &et.tag});
                continue;
            }
        }
        lectures.push_back({et.e->categorie, et.e->trait, nullptr, &et.tag});
    }
    if (lectures.empty()) {
        ++mesCompteurs.refusSansCategorie;
        return;
    }

    int genre = 0;
    int nombre = 0;
    mesCorrespondances.DonneGenreNombre(f.morpho, genre, nombre);
    const int personne = CorrespondancesLexique::DonnePersonne(f.morpho);
    std::set<std::pair<std::string, int16_t>> faites;  // (lemma, category): two tags may give the same
    for (const Lecture& l : lectures) {
        const std::string& lemmeLu = l.ligne != nullptr ? l.ligne->lemme : lemme;
        // The first reading of a lemma and category wins; a repeated one adds neither traits nor
        // counts.
        if (!faites.insert({lemmeLu, l.categorie}).second) continue;
        if (l.ligne != nullptr) {
            ++mesCompteurs.lecturesRemplacees;
            const CategorieEtiquette* e = mesCorrespondances.DonneCategorie(l.ligne->etiquette);
            if (e != nullptr && e->categorie != l.categorie)
                ++mesCompteurs.changementsCategorie[{e->categorie, l.categorie}];
            if (lemmeLu != lemme) ++mesCompteurs.formesDeplacees;
        }
        AjouteLecture(forme, lemmeLu, l, genre, nombre, personne, &f);
    }
}

// Creates the lexeme at its first reading and merges later ones into it. For category 151 source
// must not be null, since the form codes are read from its fields; for other categories null marks
// an entry that does not come from the dictionary.
void LexiqueSource::AjouteLecture(const std::string& forme, const std::string& lemme, const Lecture& l, int genre,
                                  int nombre, int personne, const FormeExpansee* source)
{
    FormeSource fs;
    fs.forme = forme;
    if (l.categorie == 151) {
        std::string inconnue;
        fs.codes = mesCorrespondances.DonneCodes(source->morpho, inconnue);
        if (!inconnue.empty()) ++mesCompteurs.etiquettesInconnues[inconnue];
        // Leaving before the map is touched keeps a verb without form codes from creating an empty
        // lexeme.
        if (fs.codes.none()) {
            ++mesCompteurs.refusVerbeSansCode;
            return;
        }
    } else {
        const LectureMotGrammatical* g = l.ligne;
        // A value on the grammatical word's line comes before the one read from the dictionary; 0
        // there means not given and falls back to it.
        fs.genre = g != nullptr && g->genre != 0 ? g->genre : genre;
        fs.nombre = g != nullptr && g->nombre != 0 ? g->nombre : nombre;
        if (l.categorie >= 108 && l.categorie <= 113)
            fs.personne = g != nullptr && g->personne != 0 ? g->personne : personne;
    }
    auto [it, nouveau] = mesLexemes.try_emplace({lemme, l.categorie});
    LexemeSource& lx = it->second;
    // The trait of meaning and the line number come from the reading that creates the lexeme;
    // later readings do not alter them here.
    if (nouveau) {
        lx.lemme = lemme;
        lx.categorie = l.categorie;
        lx.trait = l.trait;
        lx.ligne = source != nullptr ? source->ligne : 0;
    }
    if (l.ligne != nullptr)
        for (int16_t code : l.ligne->traits) AjouteSansDouble(lx.traits, code);
    const bool garde = source != nullptr && source->garderCasse;
    // Once 0, the flag stays 0. Entries that keep their case, then do not, then do again take it
    // from -1 to 1, to 0, and leave it there. A null source counts as not keeping case.
    if (lx.casseGardee != 0) lx.casseGardee = garde ? 1 : 0;
    // A verb keeps the distinct tags of its entries: their constructions
    // are read once the dictionary is done.
    if (l.categorie == 151 && l.etiquette != nullptr && source != nullptr &&
        std::find_if(lx.etiquettesVerbe.begin(), lx.etiquettesVerbe.end(), [&](const std::pair<std::string, int>& e) {
            return e.first == *l.etiquette;
        }) == lx.etiquettesVerbe.end())
        lx.etiquettesVerbe.emplace_back(*l.etiquette, source->ligne);
    int i = lx.Cherche(forme);
    if (i < 0) {
        lx.formes.push_back(fs);
        ++mesCompteurs.formesGardees;
    } else {
        // The same form given twice (two rules, or a prefix and a suffix
        // rule): its features are joined.
        FormeSource& deja = lx.formes[static_cast<std::size_t>(i)];
        // Gender and number are bit sets, so a masculine form (1) met again as feminine (2)
        // becomes 3, both. Person is not one: the first value given stays.
        deja.codes |= fs.codes;
        deja.genre |= fs.genre;
        deja.nombre |= fs.nombre;
        if (deja.personne == 0) deja.personne = fs.personne;
    }
}

int LexiqueSource::TermineCasseGardee()
{
    int n = 0;
    for (auto& [cle, lx] : mesLexemes) {
        // Tests for 1 and not for a non-zero value, because -1 stands for a lexeme without a form.
        if (lx.casseGardee != 1) continue;
        AjouteSansDouble(lx.traits, 1420);
        ++n;
    }
    return n;
}

std::vector<const LectureMotGrammatical*> LexiqueSource::TermineMotsGrammaticaux()
{
    std::vector<const LectureMotGrammatical*> absentes;
    const std::string& chemin = mesCorrespondances.DonneCheminMotsGrammaticaux();
    for (const LectureMotGrammatical& l : mesCorrespondances.DonneMotsGrammaticaux()) {
        // Filled by Ajoute for the named forms; run before the dictionary is in, this step would
        // take every tagged line for an absent one.
        auto vues = mesEtiquettesGrammaticales.find(l.forme);
        const std::string utf8 = EncodeUtf8(ConvertisseurMacRoman::VersUnicode(l.forme));
        if (l.etiquette == "-") {
            if (vues != mesEtiquettesGrammaticales.end())
                throw ErreurSourceLexique(chemin, l.ligne, "an entry of our own that the dictionary gives: " + utf8);
            ++mesCompteurs.lecturesRemplacees;
            // The new form is not noted among the tags seen, so several "-" lines may give one
            // form different lemmas or categories.
            AjouteLecture(l.forme, l.lemme, {l.categorie, 0, &l, nullptr}, l.genre, l.nombre, l.personne, nullptr);
        } else if (vues == mesEtiquettesGrammaticales.end()) {
            absentes.push_back(&l);
        } else if (vues->second.count(l.etiquette) == 0) {
            throw ErreurSourceLexique(chemin, l.ligne,
                                      "the dictionary gives " + utf8 + " with other tags, not " + l.etiquette);
        }
    }
    return absentes;
}

bool LexiqueSource::AjouteEntreePropre(const std::string& lemme, int16_t categorie)
{
    // Tested first because AjouteLecture would otherwise merge into the existing lexeme and widen
    // its form to both genders and numbers.
    if (mesLexemes.count({lemme, categorie}) != 0) return false;
    AjouteLecture(lemme, lemme, {categorie, 0, nullptr, nullptr}, 3, 3, 0, nullptr);
    return true;
}
