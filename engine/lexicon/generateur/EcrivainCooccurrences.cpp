/*
 * Turns each verb's constructions into byte tables that refer to one another by offset. Construis
 * first gives each verb a list of (construction index, weight class) pairs, then writes condition
 * lists, relation lists and record lists, each level storing the offsets of the level before.
 * Equal lists are stored once, and the order in which lists are first placed decides their
 * offsets, so the commonest lists go in first. The results stay in the object: the image, one
 * header per verb and the report, and each new call of Construis replaces them. Premiers adds the
 * frequency ranking to the report, which Texte prints.
 */
#include "engine/lexicon/generateur/EcrivainCooccurrences.h"

#include <algorithm>
#include <array>
#include <set>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

#include "base/bytes/CasseMots.h"
#include "engine/lexicon/TablesCooc.h"
#include "engine/lexicon/generateur/ConvertisseurMacRoman.h"
#include "engine/lexicon/generateur/LecteurHunspell.h"

namespace {

using T = TablesCooc;

constexpr int kNbVariantes = 4;  // the construction, then with 6, 6+12, 6+12+13
constexpr int kRelationsLibres[kNbVariantes] = {0, 1, 2, 3};
// Ends a condition list in the place of a further code, high byte first: 7 * 256 + 217 = 2009. No
// four-byte field follows it.
constexpr uint8_t kFinConditions[2] = {0x07, 0xD9};  // 2009
constexpr int kClasseFaible = 4;
// The largest offset a verb header can carry, 131071. Construis checks both of its offsets against
// it.
constexpr uint32_t kMax17Bits = (1u << 17) - 1;

// Appends the four bytes high byte first, whatever the machine's own order: 27 becomes 00 00 00
// 1B.
void Ecris32(std::vector<uint8_t>& o, uint32_t v)
{
    for (int d = 24; d >= 0; d -= 8) o.push_back(static_cast<uint8_t>(v >> d));
}

// Lists of one table shared by their bytes.
struct TableListes {
    std::vector<uint8_t> octets;
    // Content to offset. Bytes are appended and never moved within the table, so an offset once
    // returned stays good.
    std::map<std::vector<uint8_t>, uint32_t> positions;

    // The zero bytes of the margin belong to no list, so the first list placed starts exactly at
    // offset marge. Construis relies on this to get the fixed offsets of the short header form.
    explicit TableListes(std::size_t marge) : octets(marge, 0) {}
    // Gives the offset of an equal list if there is one, and otherwise appends the list. Calling
    // it again with the same bytes adds nothing, so callers can place a list early to fix its
    // offset and ask for it again later.
    uint32_t Place(const std::vector<uint8_t>& liste)
    {
        const auto it = positions.find(liste);
        if (it != positions.end()) return it->second;
        const auto p = static_cast<uint32_t>(octets.size());
        octets.insert(octets.end(), liste.begin(), liste.end());
        positions.emplace(liste, p);
        return p;
    }
};

// Lemmas are held in Mac Roman, while error messages and the report are in UTF-8.
std::string Utf8(const std::string& macRoman)
{
    return EncodeUtf8(ConvertisseurMacRoman::VersUnicode(macRoman));
}

bool ATrait(const LexemeSource& lx, int16_t t)
{
    return std::find(lx.traits.begin(), lx.traits.end(), t) != lx.traits.end();
}

}  // namespace

// The order of the pushes is the order of the verb's entries. With bits 1 and 8 both set (9) a
// verb gets cod then sujet at its initial class; with 1 alone it gets cod, and sujet comes last at
// class 4; with no tag at all it gets sujet alone.
std::vector<ConstructionCooc> EcrivainCooccurrences::ConstructionsDesEtiquettes(const LexemeSource& lx) const
{
    // Builds a construction of one part, the named set on that set's own relation. The name must
    // be one that mesDonnees knows, because the pointer found is used at once.
    const auto une = [&](const char* nom, int classe) {
        ConstructionCooc c;
        const EnsembleCooc* e = mesDonnees.Cherche(nom);
        c.parties.emplace_back(e->relation, e);
        c.classe = classe;
        return c;
    };
    std::vector<ConstructionCooc> liste;
    const bool transitif = (lx.constructions & 1) != 0;
    const bool intransitif = (lx.constructions & 8) != 0;
    // A construction without parts stands for the subject alone. It keeps its initial class unless
    // the transitive case below lowers it.
    ConstructionCooc sujet;
    if (transitif) liste.push_back(une("cod", ConstructionsCooc::kClasseParDefaut));
    if (intransitif) liste.push_back(sujet);
    if (ATrait(lx, 2671)) liste.push_back(une("pron", ConstructionsCooc::kClasseParDefaut));
    if (ATrait(lx, 2658)) liste.push_back(une("attr", ConstructionsCooc::kClasseParDefaut));
    if (lx.indirecte) {
        liste.push_back(une("\u00e0", kClasseFaible));
        liste.push_back(une("de", kClasseFaible));
    }
    if (transitif && !intransitif) {
        sujet.classe = kClasseFaible;
        liste.push_back(sujet);
    }
    // Reached with an empty list only when no tag matched, so sujet still has its initial class
    // here.
    if (liste.empty()) liste.push_back(sujet);
    return liste;
}

// Two constructions are the same when their Nom() is equal. Indexes run from 0 in order of first
// use without gaps, so Construis can size its parallel vectors by mesConstructions.size(). The
// stored copy keeps the class of its first use, which is why each verb holds its own class beside
// the index.
int EcrivainCooccurrences::IndexConstruction(const ConstructionCooc& c)
{
    const std::string nom = c.Nom();
    const auto it = mesIndexConstructions.find(nom);
    if (it != mesIndexConstructions.end()) return it->second;
    const int i = static_cast<int>(mesConstructions.size());
    mesConstructions.push_back(c);
    mesIndexConstructions.emplace(nom, i);
    return i;
}

// With sansDouble, a construction already in the list is dropped even if its class differs, so the
// class given first stays. Without it, the pair is appended as it comes.
void EcrivainCooccurrences::Ajoute(std::vector<std::pair<int, int>>& liste, const ConstructionCooc& c, bool sansDouble)
{
    const int i = IndexConstruction(c);
    if (sansDouble)
        for (const auto& [j, classe] : liste)
            if (j == i) return;
    liste.emplace_back(i, c.classe);
}

// Lexemes are looked up by address, so the pointer must be to the very object that Construis went
// through, not to a copy.
std::vector<ConstructionCooc> EcrivainCooccurrences::DonneConstructions(const LexemeSource* lexeme) const
{
    std::vector<ConstructionCooc> liste;
    const auto it = mesIndexVerbes.find(lexeme);
    if (it == mesIndexVerbes.end()) return liste;
    for (const auto& [i, classe] : mesVerbes[it->second].constructions) {
        ConstructionCooc c = mesConstructions[static_cast<std::size_t>(i)];
        // The shared copy's class is that of whichever verb registered it first, so this verb's
        // own class must replace it.
        c.classe = classe;
        liste.push_back(std::move(c));
    }
    return liste;
}

// The pointer leads into mesVerbes and is good until the next Construis, which clears that vector.
// Before the first Construis the answer is null.
const EnTeteCooc* EcrivainCooccurrences::DonneEnTete(const LexemeSource* lexeme) const
{
    const auto it = mesIndexVerbes.find(lexeme);
    return it == mesIndexVerbes.end() ? nullptr : &mesVerbes[it->second].entete;
}

// Ranks verbs by the summed frequency of the forms that belong to them alone, then returns, in
// UTF-8, those of the leading ranks without a replacing reviewed line.
std::vector<std::string> EcrivainCooccurrences::Premiers(const LexiqueSource& lexique,
                                                         const FrequencesLexique& frequences) const
{
    // Each lower-cased form the lists hold (the others weigh nothing): its
    // frequency, the number of lexemes that have it (each counted once),
    // and the last lexeme and verb that counted it. One pass over the forms.
    struct Compte {
        double f = 0;
        int lexemes = 0;
        // dernier holds a lexeme number, counted from 1, and vu an index into verbes, counted from
        // 0. They are separate numberings, and -1 occurs in neither.
        long dernier = -1;
        long vu = -1;
    };
    std::string m;
    // The result is a reference to the shared buffer m, which the next call overwrites. The verb
    // pass below uses m as its map key straight after such a call.
    const auto minuscules = [&m](const std::string& f) -> const std::string& {
        m.resize(f.size() + 1);
        m.resize(static_cast<std::size_t>(CopieMinuscules(f.data(), static_cast<int32_t>(f.size()), m.data())));
        return m;
    };
    // A lexeme can list one form several times, or forms that differ only in case. Comparing with
    // the last number counts such a lexeme once.
    const auto compte = [](Compte& c, long k) {
        if (c.dernier == k) return;
        c.dernier = k;
        ++c.lexemes;
    };
    // The verbs keep pointers to the values of this map. Growth of an unordered_map does not move
    // its elements, so they stay good while forms are still being added.
    std::unordered_map<std::string, Compte> formes;
    std::vector<std::pair<const LexemeSource*, std::vector<Compte*>>> verbes;
    // The verbs first (most of the forms), then the other lexemes, which
    // only count the verbs' forms.
    long k = 0;
    for (const auto& [cle, lx] : lexique.DonneLexemes()) {
        ++k;
        if (!lx.EstVerbe()) continue;
        std::vector<Compte*>& v = verbes.emplace_back(&lx, std::vector<Compte*>()).second;
        for (const FormeSource& f : lx.formes) {
            const double frequence = frequences.DonneFrequence(minuscules(f.forme));
            if (frequence <= 0) continue;
            Compte& c = formes.try_emplace(m).first->second;
            c.f = frequence;
            compte(c, k);
            // A repeated form is pushed again here; the vu mark keeps it from being summed twice.
            v.push_back(&c);
        }
    }
    // The numbering restarts over the same sequence, so a lexeme has the same number in both
    // passes and no other lexeme can be taken for one already counted.
    k = 0;
    for (const auto& [cle, lx] : lexique.DonneLexemes()) {
        ++k;
        if (lx.EstVerbe()) continue;
        for (const FormeSource& f : lx.formes) {
            const auto it = formes.find(minuscules(f.forme));
            if (it != formes.end()) compte(it->second, k);
        }
    }
    // A verb's frequency over the forms no other lexeme has.
    std::vector<std::pair<double, const LexemeSource*>> rangs;
    for (std::size_t i = 0; i < verbes.size(); ++i) {
        double f = 0;
        for (Compte* c : verbes[i].second) {
            // A form with a count of 2 or more is ambiguous and adds to none of its lexemes.
            // Example: a form of frequency 50 shared by a verb and a noun gives the verb nothing,
            // while its own form of frequency 3 gives 3.
            if (c->lexemes != 1 || c->vu == static_cast<long>(i)) continue;
            c->vu = static_cast<long>(i);
            f += c->f;
        }
        // A verb whose forms are all shared or unknown to the frequencies has no rank.
        if (f > 0) rangs.emplace_back(f, verbes[i].first);
    }
    // Stable, so verbs of equal frequency stay in lexeme order and the report does not vary
    // between runs.
    std::stable_sort(rangs.begin(), rangs.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::set<std::string> revises;
    for (const VerbeRevise& v : mesDonnees.DonneVerbes())
        if (!v.ajout) revises.insert(v.lemme);
    std::vector<std::string> absents;
    // The bound is on the rank, not on the number of results: if 150 of the first 200 verbs are
    // reviewed, 50 are returned, and rank 201 is not looked at.
    for (std::size_t i = 0; i < rangs.size() && i < static_cast<std::size_t>(kNbPremiers); ++i)
        if (revises.count(rangs[i].second->lemme) == 0) absents.push_back(Utf8(rangs[i].second->lemme));
    return absents;
}

// The steps depend on one another: constructions must all be registered before groups are chosen,
// groups and relation offsets must be known before records are written, and offsets must be final
// before the tables are moved into the image.
void EcrivainCooccurrences::Construis(const LexiqueSource& lexique, const FrequencesLexique* frequences)
{
    RapportCooccurrences& r = monRapport;
    r = RapportCooccurrences{};
    r.present = true;
    mesVerbes.clear();
    mesIndexVerbes.clear();
    mesConstructions.clear();
    mesIndexConstructions.clear();

    // Each verb's constructions.
    std::map<std::string, const VerbeRevise*> revises;
    for (const VerbeRevise& v : mesDonnees.DonneVerbes()) {
        // If a lemma occurs twice, emplace keeps its first line.
        revises.emplace(v.lemme, &v);
        if (lexique.Cherche(v.lemme, 151) == nullptr) r.revisesAbsents.push_back(v.lemmeUtf8);
    }
    for (const auto& [cle, lx] : lexique.DonneLexemes()) {
        // A verb without forms gets no entry, so DonneEnTete returns null for it too.
        if (!lx.EstVerbe() || lx.formes.empty()) continue;
        // The size before the append is the index the new verb will have.
        mesIndexVerbes.emplace(&lx, mesVerbes.size());
        Verbe& v = mesVerbes.emplace_back();
        v.lexeme = &lx;
        const auto it = revises.find(lx.lemme);
        const VerbeRevise* revise = it == revises.end() ? nullptr : it->second;
        // A line marked ajout leaves the tags' constructions in place and adds to them; any other
        // line replaces them.
        if (revise == nullptr || revise->ajout) {
            for (const ConstructionCooc& c : ConstructionsDesEtiquettes(lx)) Ajoute(v.constructions, c, false);
            if (lx.indirecte) ++r.indirectsNonRevises;
            ++r.parEtiquettes;
        } else {
            ++r.revises;
        }
        // An added line must not repeat what the tags gave, so duplicates are refused in that
        // case. A replacing line is taken as written.
        if (revise != nullptr)
            for (const ConstructionCooc& c : revise->constructions) Ajoute(v.constructions, c, revise->ajout);
        // Each construction counts for four entries: 16 constructions give 64 and pass, 17 give 68
        // and throw.
        if (static_cast<int>(v.constructions.size()) * kNbVariantes > kMaxEntrees)
            throw std::length_error("more than 64 cooccurrence entries for the verb \"" + Utf8(lx.lemme) + "\"");
        // The header's indirect constructions of a reviewed verb.
        std::set<std::string> ensembles;
        bool sujet = false;
        for (const auto& [i, classe] : v.constructions) {
            const ConstructionCooc& c = mesConstructions[static_cast<std::size_t>(i)];
            if (c.parties.empty()) {
                sujet = true;
                ++(classe >= ConstructionsCooc::kClasseParDefaut ? r.sujetsForts : r.sujetsFaibles);
            }
            // Only a main construction (class 6 or more) with the set «à»
            // or «de» itself is a transitive indirect use of the verb.
            const bool principale = revise != nullptr && classe >= ConstructionsCooc::kClasseParDefaut;
            for (const auto& [relation, e] : c.parties) {
                ensembles.insert(e->nom);
                // The relation must be the set's own: the same set placed on another relation
                // leaves the header bit unset.
                if (principale && e->nom == "\u00e0" && relation == e->relation) v.entete.constructions |= 2;
                if (principale && e->nom == "de" && relation == e->relation) v.entete.constructions |= 4;
            }
        }
        // The subject alone has no parts to take a name from, so it is added under its own name.
        if (sujet) ensembles.insert(ConstructionsCooc::kSujet);
        for (const std::string& e : ensembles) ++r.parEnsemble[e];
        ++r.verbes;
    }

    // The shared groups: the constructions most verbs have.
    std::vector<long> nbVerbes(mesConstructions.size(), 0);
    // Keyed by the whole list, with order and classes: the same constructions at other classes are
    // another pattern, since their record bytes may differ.
    std::map<std::vector<std::pair<int, int>>, long> motifs;
    for (const Verbe& v : mesVerbes) {
        for (const auto& [i, classe] : v.constructions) ++nbVerbes[static_cast<std::size_t>(i)];
        ++motifs[v.constructions];
    }
    std::vector<int> ordre(mesConstructions.size());
    for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = static_cast<int>(i);
    // Equal counts keep the order of first registration, which makes the group numbers
    // reproducible.
    std::stable_sort(ordre.begin(), ordre.end(), [&](int a, int b) {
        return nbVerbes[static_cast<std::size_t>(a)] > nbVerbes[static_cast<std::size_t>(b)];
    });
    // Group numbers start at 1 because a zero word ends a record list.
    std::vector<int> groupe(mesConstructions.size(), 0);  // 0: no group
    for (std::size_t k = 0; k < ordre.size() && k < static_cast<std::size_t>(T::kNbGroupes); ++k)
        groupe[static_cast<std::size_t>(ordre[k])] = static_cast<int>(k) + 1;
    // The commonest list of constructions (first in verb order on a tie).
    const std::vector<std::pair<int, int>>* commun = nullptr;
    long nbCommun = 0;
    for (const Verbe& v : mesVerbes) {
        const long n = motifs.at(v.constructions);
        if (n > nbCommun) {
            nbCommun = n;
            commun = &v.constructions;
        }
    }

    // Condition lists (sorte 4), by their codes.
    TableListes conditions(2);
    // Each code takes two bytes, high byte first, and four zero bytes. A list with the single code
    // 300 is 01 2C 00 00 00 00 07 D9, and an empty one is just the end mark.
    const auto listeConditions = [&](const std::vector<uint16_t>& codes) {
        std::vector<uint8_t> o;
        for (uint16_t c : codes) {
            o.push_back(static_cast<uint8_t>(c >> 8));
            o.push_back(static_cast<uint8_t>(c));
            Ecris32(o, 0);
        }
        o.insert(o.end(), std::begin(kFinConditions), std::end(kFinConditions));
        return conditions.Place(o);
    };
    // Relation lists: the keys (relation + 1) with their condition lists.
    TableListes relations(EnTeteCooc::kRelationsCourt);
    // The map puts the relations in ascending order, so equal content gives equal bytes. Each key
    // is raised by one because 0 ends the list: relation 6 is written as 7 and followed by a
    // four-byte offset. Three relations take 3 * 5 + 1 = 16 bytes.
    const auto listeRelations = [&](const std::map<int, std::vector<uint16_t>>& parRelation) {
        std::vector<uint8_t> o;
        for (const auto& [relation, codes] : parRelation) {
            o.push_back(static_cast<uint8_t>(relation + 1));
            Ecris32(o, listeConditions(codes));
        }
        o.push_back(0);
        return relations.Place(o);
    };
    const std::vector<uint16_t>& libres = mesDonnees.Libre().codes;
    // Variants are cumulative: variant 2 has the free complements on 6 and 12. If the construction
    // itself uses one of these relations, the free codes replace its own there.
    const auto relationsDeVariante = [&](const ConstructionCooc& c, int variante) {
        std::map<int, std::vector<uint16_t>> parRelation;
        for (const auto& [relation, e] : c.parties) parRelation[relation] = e->codes;
        if (variante >= 1) parRelation[6] = libres;
        if (variante >= 2) parRelation[12] = libres;
        if (variante >= 3) parRelation[13] = libres;
        return parRelation;
    };
    // Codes keep the order in which they are first met, so verbs with the same constructions in
    // another order can get different lists. On 6, 12 and 13 the free codes replace any union.
    const auto relationsDuVerbe = [&](const std::vector<std::pair<int, int>>& liste) {
        std::map<int, std::vector<uint16_t>> parRelation;
        for (const auto& [i, classe] : liste) {
            for (const auto& [relation, e] : mesConstructions[static_cast<std::size_t>(i)].parties) {
                std::vector<uint16_t>& u = parRelation[relation];
                for (uint16_t code : e->codes)
                    if (std::find(u.begin(), u.end(), code) == u.end()) u.push_back(code);
            }
        }
        for (int relation : {6, 12, 13}) parRelation[relation] = libres;
        return parRelation;
    };
    // The commonest verbs' list first, at 27.
    if (commun != nullptr) listeRelations(relationsDuVerbe(*commun));
    std::vector<std::array<uint32_t, kNbVariantes>> relationsEntrees(mesConstructions.size());
    for (std::size_t i = 0; i < mesConstructions.size(); ++i)
        for (int variante : kRelationsLibres)
            relationsEntrees[i][static_cast<std::size_t>(variante)] =
                listeRelations(relationsDeVariante(mesConstructions[i], variante));

    // Record lists; the commonest at offset 2, then the groups, then the
    // others.
    TableListes records(2);
    // A grouped construction takes 5 bytes and any other 20, four times an offset and a class.
    // Group 1 at class 6 alone gives 00 00 00 01 06, then the four zero bytes of the end.
    const auto listeRecords = [&](const std::vector<std::pair<int, int>>& liste) {
        std::vector<uint8_t> o;
        for (const auto& [i, classe] : liste) {
            const int g = groupe[static_cast<std::size_t>(i)];
            if (g != 0) {
                Ecris32(o, static_cast<uint32_t>(g));
                o.push_back(static_cast<uint8_t>(classe));
                continue;
            }
            for (uint32_t rel : relationsEntrees[static_cast<std::size_t>(i)]) {
                Ecris32(o, rel);
                o.push_back(static_cast<uint8_t>(classe & 7));
            }
        }
        Ecris32(o, 0);
        return records.Place(o);
    };
    // Must be the first placement in records: the commonest verbs then have offsets 27 and 2,
    // which is what Court() tests.
    if (commun != nullptr) listeRecords(*commun);
    std::vector<uint8_t> tableGroupes(2 * T::kNbGroupes, 0);
    for (std::size_t i = 0; i < mesConstructions.size(); ++i) {
        const int g = groupe[i];
        if (g == 0) continue;
        std::vector<uint8_t> o;
        // The class byte is 0 because the class of a grouped construction stands in the record
        // that names the group.
        for (uint32_t rel : relationsEntrees[i]) {
            Ecris32(o, rel);
            o.push_back(0);
        }
        Ecris32(o, 0);
        // Group lists come right after the commonest record list, while the table is still short,
        // because their offsets have two bytes. Each takes 4 * 5 + 4 = 24 bytes.
        const uint32_t p = records.Place(o);
        if (p > 0xFFFF)
            throw std::length_error("the group list of the construction \"" + mesConstructions[i].Nom() +
                                    "\" starts past 16 bits");
        // Two bytes per group, indexed from group 1: group 3 is at bytes 4 and 5. Unused groups
        // keep 0, which is no list's offset as the margin covers it.
        tableGroupes[static_cast<std::size_t>(2 * (g - 1))] = static_cast<uint8_t>(p >> 8);
        tableGroupes[static_cast<std::size_t>(2 * (g - 1) + 1)] = static_cast<uint8_t>(p);
        ++r.listesGroupes;
    }
    for (Verbe& v : mesVerbes) {
        v.entete.relations = listeRelations(relationsDuVerbe(v.constructions));
        v.entete.records = listeRecords(v.constructions);
        if (v.entete.relations > kMax17Bits || v.entete.records > kMax17Bits)
            throw std::length_error("a cooccurrence offset of the verb \"" + Utf8(v.lexeme->lemme) +
                                    "\" passes 17 bits");
        // Court() is a bool and adds 0 or 1.
        r.verbesForme27 += v.entete.Court();
    }
    // The records table holds group lists as well, so these are taken off to leave the verbs'
    // lists.
    r.listesRecords = static_cast<long>(records.positions.size()) - r.listesGroupes;
    r.listesRelations = static_cast<long>(relations.positions.size());
    r.listesConditions = static_cast<long>(conditions.positions.size());

    // The file: nine sizes, then the tables.
    std::array<std::vector<uint8_t>, T::kNbTables> tables;
    tables[T::kCooccurrences] = std::move(records.octets);
    tables[T::kGroupes] = std::move(tableGroupes);
    tables[T::kPoids].assign(std::begin(kPoidsCoocParDefaut), std::end(kPoidsCoocParDefaut));
    tables[T::kRelations] = std::move(relations.octets);
    tables[T::kConditionsRelation] = std::move(conditions.octets);
    monImage.clear();
    // All the sizes come before any content. A reader finds a table by adding the sizes of those
    // before it to the length of this size block.
    for (const auto& t : tables) Ecris32(monImage, static_cast<uint32_t>(t.size()));
    for (const auto& t : tables) monImage.insert(monImage.end(), t.begin(), t.end());
    // The image held here has no checksum, so the reported file size is larger than monImage by
    // that amount.
    r.tailleFichier = monImage.size() + TablesCooc::kTailleSomme;

    if (frequences != nullptr)
        r.premiersNonRevises = Premiers(lexique, *frequences);
    else
        r.sansFrequences = true;
}

// Returns an empty text if Construis has not filled the report. Otherwise the text ends with a
// line feed, so it can be appended to other output as it is.
std::string RapportCooccurrences::Texte() const
{
    if (!present) return std::string();
    std::ostringstream o;
    // A set that no verb uses has no entry in the map and prints as 0.
    const auto n = [&](const char* e) {
        const auto it = parEnsemble.find(e);
        return it == parEnsemble.end() ? 0L : it->second;
    };
    o << "cooccurrences: verbs with records " << verbes << " (tags " << parEtiquettes << ", reviewed " << revises
      << "); constructions cod " << n("cod") << ", sujet " << sujetsForts << " (weak " << sujetsFaibles << "), attr "
      << n("attr") << ", \u00e0 " << n("\u00e0") << ", de " << n("de") << ", pron " << n("pron") << ", que " << n("que")
      << ", inf " << n("inf") << ", de-inf " << n("de-inf") << ", \u00e0-inf " << n("\u00e0-inf")
      << "; unreviewed indirect " << indirectsNonRevises << "; record lists " << listesRecords << ", group lists "
      << listesGroupes << ", relation lists " << listesRelations << ", condition lists " << listesConditions
      << "; verbs of the short form " << verbesForme27 << "; " << EcrivainCooccurrences::kNomFichier << " "
      << tailleFichier << " bytes\n";
    o << "  reviewed lemmas absent:";
    if (revisesAbsents.empty()) o << " none";
    for (std::size_t i = 0; i < revisesAbsents.size(); ++i) o << (i ? ", " : " ") << revisesAbsents[i];
    o << "\n  top-" << EcrivainCooccurrences::kNbPremiers << " verbs not reviewed:";
    // Tells an empty list for lack of frequencies from one where every leading verb is reviewed.
    if (sansFrequences)
        o << " unknown (no word frequencies)";
    else if (premiersNonRevises.empty())
        o << " none";
    for (std::size_t i = 0; i < premiersNonRevises.size(); ++i) o << (i ? ", " : " ") << premiersNonRevises[i];
    o << "\n  cooccurrence step: " << secondes << " s\n";
    return o.str();
}
