// The definitions and locutions articles: counting, targeted marking, the
// locutions list and its nesting, the faulty locutions, the annexes, the
// proper-noun block, the links, and whole bodies against their bytes; every
// article written is well-formed XML.

#include <gtest/gtest.h>

#include <string>

#include "dictionaries/articles/XMLGenerateurDefinitions.h"
#include "settings/PrefsEnMemoire.h"
#include "tests/dictionaries/InterfaceAnalexVide.h"
#include "tests/dictionaries/articles/ArticleEssai.h"

namespace {

using article_essai::BienForme;
using article_essai::U;
using article_essai::Utf8;

using Gen = XMLGenerateurDefinitions;

// The article between the header and the closing of "ouvrage".
std::string Corps(const std::string& article)
{
    // The marker "</entete>\n" is 10 characters long, hence the 10 added to the start and taken
    // off the length. The first "</entete>" and the last "</ouvrage>" are used, so whatever lies
    // between them is returned whole.
    const std::size_t debut = article.find("</entete>\n");
    const std::size_t fin = article.rfind("</ouvrage>");
    // A missing marker gives "?" and not an empty string, because an empty body is a legitimate
    // result that a test compares against.
    if (debut == std::string::npos || fin == std::string::npos) return "?";
    return article.substr(debut + 10, fin - debut - 10);
}

// Adds one sense and returns it so that the test can fill it further. Without a parent the level
// goes at the end of g.mesNiveaux; with one it is created by the parent and is reachable only
// through it. A null text leaves the level without an atom, which is how a heading is built.
Gen::Niveau* Sens(Gen& g, const char* texte, Gen::Niveau* parent = nullptr)
{
    Gen::Niveau* n = parent != nullptr ? parent->AjouteSousNiveau() : new Gen::Niveau();
    if (parent == nullptr) g.mesNiveaux.push_back(n);
    if (texte != nullptr) n->mesAtomes.push_back({{}, U(texte)});
    return n;
}

// Adds one locution to g.mesLocutions. The title sits on the level itself, while the definition
// goes on a sublevel as its atom, the shape the expected XML shows as a nested "niveau". A heading
// is given a null definition and so has no sublevel.
Gen::Niveau* Locution(Gen& g, const char* titre, const char* definition, bool titreDeGroupe = false)
{
    auto* n = new Gen::Niveau();
    g.mesLocutions.push_back(n);
    n->monTitre = U(titre);
    n->monSuperSens = titreDeGroupe;
    if (definition != nullptr) n->AjouteSousNiveau()->mesAtomes.push_back({{}, U(definition)});
    return n;
}

// An empty label is accepted on purpose: several tests use such a mark to check that it is neither
// numbered nor extracted.
Marque Domaine(const char* libelle)
{
    Marque m(Marque::kDomaine);
    m.libelle = U(libelle);
    return m;
}

TEST(XMLGenerateurDefinitions, CountsDefinitionsLocutionsAndFaultyOnes)
{
    Gen g;
    // A heading with two senses below it, then a sense at the first level: 2 + 1 = 3 definitions,
    // although mesNiveaux holds only two entries.
    auto* titre = Sens(g, nullptr);
    titre->monSuperSens = true;
    Sens(g, "Premier sens.", titre);
    Sens(g, "Second sens.", titre);
    Sens(g, "Troisième.");
    Locution(g, "Groupe", nullptr, true);
    Locution(g, "à la maison", "Chez soi.");
    // One group of type "Anglicisme" holding two locutions of one form each. The count is of
    // locutions, not of groups, so it gives 2.
    g.mesLocutionsFautives.push_back({{U("Anglicisme")}, {}, {{{U("a")}, U("d")}, {{U("b")}, U("d")}}});
    // The counts are computed from the lists as they stand, so this call comes after the last
    // element is added and before the expectations on the counters.
    g.CompteElements();
    EXPECT_EQ(g.monNbDefinitions, 3);  // the heading counts none
    EXPECT_EQ(g.monNbLocutions, 1);
    EXPECT_EQ(g.monNbLocutionsFautives, 2);
    const std::string def = Utf8(g.GenereDefinitions(2));
    EXPECT_NE(def.find("<entete type=\"def\" nb=\"3\""), std::string::npos) << def;
    // The header of the locutions article adds the two kinds: 1 ordinary locution + 2 faulty ones
    // = 3. The heading "Groupe" adds nothing.
    const std::string loc = Utf8(g.GenereLocutions(2));
    EXPECT_NE(loc.find("<entete type=\"loc\" nb=\"3\""), std::string::npos) << loc;
    EXPECT_TRUE(BienForme(def));
    EXPECT_TRUE(BienForme(loc));
}

TEST(XMLGenerateurDefinitions, WithoutDefinitionsTheArticleIsTheHeaderAlone)
{
    Gen g;
    g.MetsVedette(U("rien"));
    g.CompteElements();
    const std::string def = Utf8(g.GenereDefinitions(2));
    EXPECT_EQ(Corps(def), "");
    EXPECT_TRUE(BienForme(def));
    // With the flag alone, and neither a word nor a number set, the element is written empty.
    // PersonalEntryAndSeeAlsoLinks covers the form that carries a link.
    g.monVoirPP = true;  // the see-also flag opens the body
    EXPECT_NE(Corps(Utf8(g.GenereDefinitions(2))).find("<voirpp/>\n"), std::string::npos);
}

TEST(XMLGenerateurDefinitions, WritesALevelTreeByteForByte)
{
    Gen g;
    g.MetsVedette(U("maison"));
    // The expected text fixes the order within a line: marks, then the atom, then the example,
    // whatever the order in which the test filled them. A formulation likewise comes before its
    // atom.
    auto* un = Sens(g, "Bâtiment d'habitation.");
    un->mesExemples.push_back({{}, U("Une maison de campagne.")});
    un->mesAtomes.front().marques.push_back(Domaine("ARCHIT."));
    // This sense hangs under the first one, so its "niveau" is written inside the "definition" of
    // its parent, after the "ligne". The two first-level senses, by contrast, share a single
    // "niveau" with one "definition" each.
    Sens(g, "Famille.", un);
    auto* deux = Sens(g, "Entreprise.");
    deux->mesFormulations.push_back(U("Maison de commerce"));
    g.CompteElements();
    // Nested senses count as much as those of the first level: two at the top and one below make
    // 3.
    EXPECT_EQ(g.monNbDefinitions, 3);
    const std::string def = Utf8(g.GenereDefinitions(1));
    EXPECT_EQ(Corps(def),
              "<listeremarque></listeremarque>\n"
              "<niveau type=\"normal\"><definition><ligne><liste type=\"marque\"><marque type=\"domaine\" "
              "explication=\"\" article=\"\">ARCHIT.</marque>\n</liste>\n"
              "<atome>Bâtiment d'habitation.</atome>\n"
              "<exemple>Une maison de campagne.</exemple>\n"
              "</ligne>\n<niveau type=\"normal\"><definition><ligne><atome>Famille.</atome>\n</ligne>\n"
              "</definition>\n</niveau>\n</definition>\n"
              "<definition><ligne><formulation>Maison de commerce</formulation>\n<atome>Entreprise.</atome>\n"
              "</ligne>\n</definition>\n</niveau>\n")
        << def;
    EXPECT_TRUE(BienForme(def));
}

TEST(XMLGenerateurDefinitions, TargetsMarkOnlyTheChosenElements)
{
    Gen g;
    g.MetsFormeASurligner(U("sens"));
    Sens(g, "Un sens.");
    Sens(g, "Deux sens.");
    auto* trois = Sens(g, "Trois sens.");
    trois->mesExemples.push_back({{}, U("Un sens en exemple.")});
    g.CompteElements();
    // In a target, the first number selects the kind of element and the second its rank from 0.
    // Kind 1 is the senses here, so {1, 2} is the third one: "Un sens." is 0, "Deux sens." 1 and
    // "Trois sens." 2.
    g.MetsElementsCibles({{1, 2}});
    const std::string corps = Corps(Utf8(g.GenereDefinitions(2)));
    EXPECT_NE(corps.find("<atome>Un sens.</atome>"), std::string::npos) << corps;
    EXPECT_NE(corps.find("<atome>Deux sens.</atome>"), std::string::npos) << corps;
    EXPECT_NE(corps.find("<atome>Trois <premiersurlignement/><surlignay>sens</surlignay>.</atome>"), std::string::npos)
        << corps;
    // The example belongs to the targeted sense and contains the searched form, yet stays plain:
    // targeting a sense marks its atom and not its examples.
    EXPECT_NE(corps.find("<exemple>Un sens en exemple.</exemple>"), std::string::npos) << corps;
    EXPECT_EQ(g.monNbSurlignagesDefinitions, 1);
    // An empty list lifts the restriction, so each occurrence is marked: three atoms and one
    // example make 4. The counter starts again at each generation; if it added up, the second
    // article would give 5.
    g.MetsElementsCibles({});
    const std::string tout = Corps(Utf8(g.GenereDefinitions(2)));
    EXPECT_EQ(g.monNbSurlignagesDefinitions, 4) << tout;
}

TEST(XMLGenerateurDefinitions, TheTargetLocutionIsWrappedAndAnnounced)
{
    Gen g;
    Locution(g, "à la maison", "Chez soi.");
    Locution(g, "maison mère", "Siège.");
    g.CompteElements();
    // The target is given by its full title, and no form to highlight is set. "à la maison" shares
    // a word with it and must stay unmarked, while the whole title "maison mère" is wrapped,
    // preceded by the marker of the first highlight.
    g.MetsLocutionCible(U("maison mère"));
    const std::string loc = Utf8(g.GenereLocutions(2));
    EXPECT_EQ(Corps(loc),
              "<niveau type=\"locution\">"
              "<locution><liste type=\"titre\"><titre>à la maison</titre></liste>\n"
              "<niveau type=\"locution\"><definition>Chez soi. </definition>\n</niveau>\n</locution>\n"
              "<locution><liste type=\"titre\"><titre><premiersurlignement/><surlignay>maison mère</surlignay>"
              "</titre></liste>\n"
              "<niveau type=\"locution\"><definition>Siège. </definition>\n</niveau>\n</locution>\n"
              "</niveau>\n")
        << loc;
    EXPECT_TRUE(BienForme(loc));
}

TEST(XMLGenerateurDefinitions, LocutionListsNestEvenly)
{
    struct Cas {
        const char* nom;
        std::vector<std::pair<const char*, bool>> elements;  // title, heading
    };
    // A heading opens a "supersens" that has to be closed before the next heading or at the end of
    // the list, and the locutions under it have their own "niveau". Each row puts a heading, or
    // none, at a place where one of these elements could be left open or closed twice.
    const Cas cas[] = {
        {"no heading", {{"a", false}, {"b", false}}},
        {"headings each followed", {{"H1", true}, {"a", false}, {"H2", true}, {"b", false}}},
        {"locution before a heading", {{"a", false}, {"H1", true}, {"b", false}}},
        {"two headings in a row", {{"H1", true}, {"H2", true}, {"b", false}}},
        {"heading last", {{"a", false}, {"H1", true}}},
    };
    for (const auto& c : cas) {
        Gen g;
        // A heading gets no definition, an ordinary locution gets a short one. A new generator for
        // each row keeps the lists from piling up across cases.
        for (const auto& [titre, groupe] : c.elements) Locution(g, titre, groupe ? nullptr : "Déf.", groupe);
        g.CompteElements();
        EXPECT_TRUE(BienForme(Utf8(g.GenereLocutions(2)))) << c.nom << "\n" << Utf8(g.DonneTexte());
    }
    Gen g;
    Locution(g, "H1", nullptr, true);
    Locution(g, "a", "Déf.");
    Locution(g, "H2", nullptr, true);
    Locution(g, "b", "Déf.");
    g.CompteElements();
    const std::string corps = Corps(Utf8(g.GenereLocutions(1)));
    // 53 is the exact length of the expected opening, line break included. The text and the number
    // have to be changed together.
    EXPECT_EQ(corps.substr(0, 53), "<niveau type=\"locution\"><supersens><ligne>H1</ligne>\n");
    EXPECT_NE(corps.find("</niveau>\n</supersens>\n<supersens><ligne>H2</ligne>\n<niveau type=\"locution\">"),
              std::string::npos)
        << corps;
    // The last 33 characters are the three closings, 10 + 13 + 10: the inner "niveau", the
    // "supersens" of H2, then the outer "niveau".
    EXPECT_EQ(corps.substr(corps.size() - 33), "</niveau>\n</supersens>\n</niveau>\n");
}

TEST(XMLGenerateurDefinitions, FaultyFormsAndTheirRemainder)
{
    Gen g;
    Sens(g, "Sens.");
    Gen::GroupeLocutionsFautives trois{{U("Impropriété")}, {}, {}};
    // Three forms of a single locution: it counts for 1, and its forms must keep the order c, a, b
    // in the article, since sorting applies to the locutions of a group and not to the forms of
    // one locution.
    trois.locutions.push_back({{U("c"), U("a"), U("b")}, U("Déf.")});
    Gen::GroupeLocutionsFautives deux{{U("Anglicisme")}, {U("Québec")}, {}};
    deux.locutions.push_back({{U("x"), U("y")}, U("Déf.")});
    // Added out of order, and after the locution "x, y", so that the sort has work to do: the
    // group ends up as d, e, f, x.
    for (const char* f : {"e", "d", "f"}) deux.locutions.push_back({{U(f)}, U("Déf.")});
    g.mesLocutionsFautives = {trois, deux};
    g.CompteElements();
    // Locutions are counted and not their forms: 1 in the first group and 1 + 3 in the second make
    // 5, where the forms would give 8.
    EXPECT_EQ(g.monNbLocutionsFautives, 5);
    // Groups sorted by type: Anglicisme first; within, by the forms' keys.
    EXPECT_EQ(Utf8(g.mesLocutionsFautives[0].types[0]), "Anglicisme");
    // These expectations come before any article is generated: CompteElements has already
    // reordered the public lists in place, so an index taken before that call may point to another
    // element after it.
    EXPECT_EQ(Utf8(g.mesLocutionsFautives[0].locutions[0].formes[0]), "d");
    EXPECT_EQ(Utf8(g.mesLocutionsFautives[0].locutions[3].formes[0]), "x");
    const std::string loc = Corps(Utf8(g.GenereLocutions(2)));
    // Forms are joined by a comma, except the last, which is joined by "ou": three forms give "c ,
    // a ou b", and two forms only the "ou" checked further down.
    EXPECT_NE(loc.find("<chaine_fautive>c</chaine_fautive>\n, <chaine_fautive>a</chaine_fautive>\n ou "
                       "<chaine_fautive>b</chaine_fautive>\n<definition_locution_fautive>"),
              std::string::npos)
        << loc;
    EXPECT_NE(loc.find("<chaine_fautive>x</chaine_fautive>\n ou <chaine_fautive>y</chaine_fautive>\n"),
              std::string::npos)
        << loc;
    const std::string def = Utf8(g.GenereDefinitions(2));
    // The definitions article shows only the first locution of the group and sums up the others:
    // of d, e, f and x, d is written and 4 - 1 = 3 remain.
    EXPECT_NE(def.find("<marque_locution_fautive>Québec</marque_locution_fautive>\nd, "
                       "<reste_locution_fautive>et 3 autres</reste_locution_fautive>\n"),
              std::string::npos)
        << def;
    EXPECT_TRUE(BienForme(def));
    // Cutting the group to d and e leaves one other, which takes the singular. The "<" that ends
    // the searched text matters: without it, "et 1 autres" would match too.
    g.mesLocutionsFautives[0].locutions.resize(2);
    g.CompteElements();
    EXPECT_NE(Utf8(g.GenereDefinitions(2)).find("et 1 autre<"), std::string::npos);
}

TEST(XMLGenerateurDefinitions, ProperNounBlockNumbersItsValues)
{
    Gen g;
    // Only this level carries the proper-noun flag, yet "Population : 67 millions", which follows
    // it in the same "label : value" form, joins the same block. "Pays d'Europe." has no such form
    // and remains an ordinary sense.
    auto* p = Sens(g, "Capitale : Paris");
    p->monNomPropre = true;
    Sens(g, "Population : 67 millions");
    Sens(g, "Pays d'Europe.");
    g.CompteElements();
    EXPECT_EQ(g.monNbDefinitions, 2);  // the first level, of the proper-noun block, counts none
    g.MetsFormeASurligner(U("Paris"));
    // Values of the block are numbered after the ordinary senses, although the block's levels come
    // first in mesNiveaux. Rank 0 would therefore target "Pays d'Europe." and not Paris.
    g.MetsElementsCibles({{1, 1}});  // the sense is 0, Paris 1
    const std::string corps = Corps(Utf8(g.GenereDefinitions(2)));
    // Each text is split around " : " into a label and a value, and the highlight falls within the
    // value alone.
    EXPECT_NE(corps.find("<nompropre><info><etiquette>Capitale</etiquette>\n<valeur><premiersurlignement/>"
                         "<surlignay>Paris</surlignay></valeur>\n</info>\n<info><etiquette>Population</etiquette>\n"
                         "<valeur>67 millions</valeur>\n</info>\n</nompropre>\n"),
              std::string::npos)
        << corps;
    EXPECT_NE(corps.find("<atome>Pays d'Europe.</atome>"), std::string::npos) << corps;
}

TEST(XMLGenerateurDefinitions, AnnexesInflectionAttestationFrequency)
{
    Gen g;
    Sens(g, "Sens.");
    // Two cells of the inflection table. In the expected text the feminine plural bears
    // type="significatif" and the feminine singular does not.
    g.mesFormesFS = {U("maison")};
    g.mesFormesFP = {U("maisons")};
    g.monEtymologieConnue = true;
    g.monSiecleAttestation = 16;
    g.monAvecFrequence = true;
    // An index of 0 is a real value: with monAvecFrequence set, the element is still written, as
    // indice="0".
    g.monIndiceFrequence = 0;
    g.CompteElements();
    const std::string def = Utf8(g.GenereDefinitions(2));
    EXPECT_NE(def.find("<listemorpho><morpho id=\"fs\"><etiquette>f.\u00a0s.</etiquette>\n<etiquette_simple>fém."
                       "</etiquette_simple>\n<valeur>maison</valeur>\n</morpho>\n<morpho type=\"significatif\" "
                       "id=\"fp\">"),
              std::string::npos)
        << def;
    // The position is a percentage along the scale from the 9th to the 21st century: (16 - 9) /
    // (21 - 9) = 7 / 12, or 58.3, written 58. The 9th century itself gives 0.
    EXPECT_NE(def.find("<premiere_attestation debut=\"9\" debut_romain=\"IX\" attestation=\"16\" "
                       "attestation_romain=\"XVI\" fin=\"21\" fin_romain=\"XXI\" position=\"58\"/>\n"),
              std::string::npos)
        << def;
    EXPECT_NE(def.find("<frequence indice=\"0\"/>\n"), std::string::npos) << def;
    // The etymology blocks follow the first attestation.
    diacro::Etymologie inconnue;
    // A parent with an empty etymon, an empty sense and no language is what the article renders as
    // an unknown origin.
    diacro::Parrain p;
    p.separateur = diacro::Sep_OU;
    p.etymons.AjouteFin({});
    p.sens.AjouteFin({});
    inconnue.parrains.AjouteFin(p);
    g.mesDonneesEtymologie = {inconnue};
    EXPECT_NE(Utf8(g.GenereDefinitions(2)).find("position=\"58\"/>\n<etymologie><est_origine_inconnue/>\n"),
              std::string::npos);
    EXPECT_TRUE(BienForme(def));
    // The forms set above are still there: the invariable flag takes precedence and the list holds
    // that single element.
    g.monInvariable = true;
    EXPECT_NE(Utf8(g.GenereDefinitions(2)).find("<listemorpho><invariable/>\n</listemorpho>\n"), std::string::npos);
    EXPECT_EQ(Gen::DonnePositionSiecle(16), 58);
    EXPECT_EQ(Gen::DonnePositionSiecle(9), 0);
}

// The encyclopedia setting of a test, the previous settings put back.
class Encyclopedie {
public:
    // The previous instance is read in the initialiser list, before the body replaces it; the
    // other way round, the guard would save its own preferences and restore those.
    explicit Encyclopedie(bool permise) : monAvant(Prefs::DonneInstance())
    {
        mesPrefs.accesWikipedia.accesPermis = permise ? 1 : 0;
        Prefs::MetsInstance(&mesPrefs);
    }
    // The body of the destructor runs before the members are destroyed, so the shared instance no
    // longer points to mesPrefs when that object disappears.
    ~Encyclopedie() { Prefs::MetsInstance(monAvant); }

private:
    // Installed by address, so this object has to live as long as the setting applies: an article
    // that depends on it must be generated while the guard is in scope.
    PrefsEnMemoire mesPrefs;
    Prefs* monAvant;
};

// The other-resources block: written only for an entry that offers it and a
// person who allows the encyclopedia; its link names the headword, or the
// subject in italics of an entry whose only sense is one such atom.
TEST(XMLGenerateurDefinitions, OtherResourcesNameTheHeadwordOrTheItalicSubject)
{
    struct Cas {
        bool offert, permis;
        const char* sens;
        const char* lien;  // null: no block
    };
    // Links are percent-encoded from UTF-8: in "Château & parc" the "â" becomes %C3%A2, the space
    // %20 and the "&" %26. In the rows with an italic subject, the article before it ("Le" or the
    // elided "L’") is left out of the link.
    const Cas cas[] = {
        {true, true, "Habitation.", "<wikipedia graphie=\"Ch%C3%A2teau%20%26%20parc\"/>"},
        {true, false, "Habitation.", nullptr},
        {false, true, "Habitation.", nullptr},
        {true, true, "Le <i>Penseur</i>, sculpture de bronze.", "<wikipedia graphie=\"Penseur\"/>"},
        {true, true, "L\u2019<i>Odyss\u00e9e</i>, po\u00e8me.", "<wikipedia graphie=\"Odyss%C3%A9e\"/>"},
        // No italics, or another opening: the headword.
        {true, true, "Le Penseur, sculpture.", "<wikipedia graphie=\"Ch%C3%A2teau%20%26%20parc\"/>"},
        {true, true, "Une <i>sculpture</i>.", "<wikipedia graphie=\"Ch%C3%A2teau%20%26%20parc\"/>"},
    };
    for (const Cas& c : cas) {
        // Declared inside the loop so that each row puts the previous preferences back before the
        // next one starts, including when the row leaves through "continue".
        const Encyclopedie reglage(c.permis);
        Gen g;
        g.MetsVedette(U("Ch\u00e2teau & parc"));
        Sens(g, c.sens);
        g.monAutresRessources = c.offert;
        g.CompteElements();
        const std::string def = Utf8(g.GenereDefinitions(2));
        EXPECT_TRUE(BienForme(def)) << def;
        // For these rows the block must be absent altogether, not merely without its link, and
        // there is no link left to look for.
        if (c.lien == nullptr) {
            EXPECT_EQ(def.find("autres_ressources"), std::string::npos) << c.sens;
            continue;
        }
        EXPECT_NE(def.find("type=\"autres_ressources\""), std::string::npos) << def;
        EXPECT_NE(def.find(c.lien), std::string::npos) << c.sens << "\n" << def;
    }
    // Two senses: the headword, whatever the first says.
    const Encyclopedie reglage(true);
    Gen g;
    // The headword is in lower case while the italic subject has a capital, so the case-sensitive
    // search tells which of the two was used.
    g.MetsVedette(U("penseur"));
    Sens(g, "Le <i>Penseur</i>, sculpture.");
    Sens(g, "Personne qui pense.");
    g.monAutresRessources = true;
    g.CompteElements();
    EXPECT_NE(Utf8(g.GenereDefinitions(2)).find("<wikipedia graphie=\"penseur\"/>"), std::string::npos);
}

TEST(XMLGenerateurDefinitions, DomainMarksAreNumberedForTargeting)
{
    Gen g;
    g.MetsFormeASurligner(U("MÉD."));
    auto* a = Sens(g, "Un.");
    a->mesAtomes.front().marques = {Domaine("MÉD."), Domaine("")};
    auto* b = Sens(g, "Deux.");
    b->mesAtomes.front().marques = {Domaine("MÉD.")};
    g.CompteElements();
    // Kind 2 targets the domain marks, which have a numbering of their own across all senses: the
    // first "MÉD." is 0 and that of "Deux." is 1. Had the empty mark been counted, it would have
    // taken rank 1.
    g.MetsElementsCibles({{2, 1}});
    const std::string corps = Corps(Utf8(g.GenereDefinitions(2)));
    // The empty domain mark takes no number: only the second atom's mark is
    // marked.
    const std::size_t surligne = corps.find("<surlignay>MÉD.");
    EXPECT_GT(surligne, corps.find("<atome>Un.</atome>")) << corps;
    // The first and the last highlight are at the same place, so there is no second one elsewhere
    // in the body.
    EXPECT_EQ(corps.find("<surlignay>"), surligne) << corps;
    EXPECT_EQ(corps.rfind("<surlignay>"), surligne) << corps;
}

TEST(XMLGenerateurDefinitions, FormsOfOneWordAreMaskedOrHighlighted)
{
    // Returns the same two forms whatever record it receives, which is why the record passed below
    // can stay empty.
    struct Interface : InterfaceAnalexVide {
        void DonneFormes(const MotResultat&, std::set<UniChaine>& formes) override
        {
            formes.insert(U("maison"));
            formes.insert(U("maisons"));
        }
    } interface;
    InterfaceAnalexAbs::MotResultat mot;
    Gen g;
    Sens(g, "Les maisons du village.");
    g.CompteElements();
    // With the last argument true, each letter of a form is replaced by an asterisk. The 7
    // asterisks show that the whole of "maisons" was taken: stopping at the shorter form "maison"
    // would leave "******s".
    g.MetsFormesDuMot(&interface, &mot, true);
    EXPECT_NE(Corps(Utf8(g.GenereDefinitions(2))).find("<atome>Les ******* du village.</atome>"), std::string::npos)
        << Utf8(g.DonneTexte());
    // The same forms with masking off are highlighted instead; the mode can be changed between two
    // generations without counting again.
    g.MetsFormesDuMot(&interface, &mot, false);
    EXPECT_NE(Corps(Utf8(g.GenereDefinitions(2))).find("<surlignay>maisons</surlignay>"), std::string::npos)
        << Utf8(g.DonneTexte());
    // A null interface empties the list of forms, even with a record supplied.
    g.MetsFormesDuMot(nullptr, &mot, false);
    EXPECT_TRUE(g.DonneFormesMarquees().empty());
}

TEST(XMLGenerateurDefinitions, SingleMarkedSense)
{
    Gen g;
    auto* n = Sens(g, "Sens.");
    // One sense is not enough, it must also bear a mark. The answer is read from the levels
    // directly, so CompteElements is not needed here.
    EXPECT_FALSE(g.EstSensUniqueMarque());
    Marque familier(Marque::kUsage);
    familier.libelle = U("Familier");
    n->mesAtomes.front().marques = {familier};
    EXPECT_TRUE(g.EstSensUniqueMarque());
    // A usage mark without a label does not count as a mark, whereas a labelled domain mark does,
    // as the next case shows.
    n->mesAtomes.front().marques = {Marque(Marque::kUsage)};
    EXPECT_FALSE(g.EstSensUniqueMarque());
    n->mesAtomes.front().marques = {Domaine("MÉD.")};
    EXPECT_TRUE(g.EstSensUniqueMarque());
    // A second sense is enough to make the answer false, although the first one still has its
    // mark.
    Sens(g, "Autre.");
    EXPECT_FALSE(g.EstSensUniqueMarque());
}

TEST(XMLGenerateurDefinitions, LevelsCopyDepthAndOwnership)
{
    Gen::Niveau titre;
    titre.monSuperSens = true;
    auto* un = titre.AjouteSousNiveau();
    auto* deux = un->AjouteSousNiveau();
    deux->mesAtomes.push_back({{}, U("x")});
    // Depth is the number of ancestors, and a heading counts as one: the sense right under it is
    // already at 1.
    EXPECT_EQ(titre.DonneProfondeur(), 0);
    EXPECT_EQ(un->DonneProfondeur(), 1);
    EXPECT_EQ(deux->DonneProfondeur(), 2);
    // The copy takes the parent given to it, here none, and not that of its source. Its sublevels
    // are copied in turn and attached to the copy, so the two trees share no node.
    Gen::Niveau copie(*un, nullptr);
    ASSERT_EQ(copie.mesSousNiveaux.size(), 1u);
    EXPECT_EQ(copie.mesSousNiveaux[0]->monParent, &copie);
    EXPECT_EQ(Utf8(copie.mesSousNiveaux[0]->mesAtomes[0].texte), "x");
    EXPECT_NE(copie.mesSousNiveaux[0], deux);
    // Depth looks at ten levels at most.
    Gen::Niveau racine;
    Gen::Niveau* n = &racine;
    // The last level has 14 ancestors; the answer stays at 10 because of the limit.
    for (int i = 0; i < 14; ++i) n = n->AjouteSousNiveau();
    EXPECT_EQ(n->DonneProfondeur(), 10);
}

TEST(XMLGenerateurDefinitions, LinkKindsAndReaders)
{
    // The beginning of the link decides its kind, with or without a number behind it. An
    // unrecognised link and an empty one both give 0.
    const std::pair<const char*, int> cas[] = {
        {"fleche_1", 20},           {"dicoperso_3_mot", 21}, {"voirpp_2_x", 22},  {"abrev_454", 24}, {"illus_12", 25},
        {"precisions", 26},         {"conjugueur", 27},      {"historique", 28},  {"analogie", 29},  {"synonyme", 30},
        {"locutions_fautives", 31}, {"voirmot_def_1", 23},   {"homographe_1", 0}, {"", 0},
    };
    for (const auto& [lien, type] : cas) EXPECT_EQ(Gen::DonneTypeLienDefinitions(U(lien)), type) << lien;
    EXPECT_EQ(Gen::DonneNoIllustration(U("illus_12")), 12);
    EXPECT_EQ(Gen::DonneNoAbreviation(U("abrev_454")), 454);
    EXPECT_EQ(Gen::DonneNoDicoPerso(U("dicoperso_3_mot")), 3);
    // The word is everything after the second underscore, spaces included.
    EXPECT_EQ(Utf8(Gen::DonneMotDicoPerso(U("dicoperso_3_mot à mot"))), "mot à mot");
    // Without the second underscore the link is not read as a personal entry: the number is 0 as
    // well, even though a 3 can be seen in it.
    EXPECT_EQ(Gen::DonneNoDicoPerso(U("dicoperso_3")), 0);
    EXPECT_EQ(Utf8(Gen::DonneMotDicoPerso(U("dicoperso_3"))), "");
}

TEST(XMLGenerateurDefinitions, PersonalEntryAndSeeAlsoLinks)
{
    Gen g;
    g.MetsVedette(U("mot à mot"));
    Sens(g, "Sens.");
    g.monDansDicoPerso = true;
    g.monNoDicoPerso = 3;
    g.monVoirPP = true;
    g.monMotVoirPP = U("mis");
    g.monNoVoirPP = 7;
    g.CompteElements();
    const std::string corps = Corps(Utf8(g.GenereDefinitions(2)));
    // The identifier holds the encoded headword ("à" becomes %C3%A0) while the text of the element
    // keeps it as it is.
    EXPECT_NE(corps.find("<dicoperso id=\"texodico:dicoperso_3_mot%20%C3%A0%20mot\">mot à mot</dicoperso>\n"),
              std::string::npos)
        << corps;
    // The link combines monNoVoirPP with the headword. The word set in monMotVoirPP, "mis", does
    // not appear in the expected element.
    EXPECT_NE(corps.find("<voirpp><mot id=\"texodico:voirpp_7_mot%20%C3%A0%20mot\">mot à mot</mot>\n</voirpp>\n"),
              std::string::npos)
        << corps;
}

TEST(XMLGenerateurDefinitions, ExtractsForTheMultiWordSearch)
{
    Gen g;
    auto* p = Sens(g, "Capitale : Paris");
    p->monNomPropre = true;
    Sens(g, "Superficie : 550 000 km2");
    // The spaces around this text and around the example below are there to be trimmed by the
    // extraction.
    auto* sens = Sens(g, " Pays d'Europe. ");
    sens->mesAtomes.front().marques = {Domaine("GÉOGR."), Domaine("")};
    sens->mesExemples.push_back({{}, U("  La France.  ")});
    auto* titre = Locution(g, "Groupe", nullptr, true);
    (void)titre;
    auto* l = Locution(g, "à la maison", "Chez soi.");
    // The empty last field of the variant must not yield a title: the locution ends up with two,
    // its own and "au logis".
    l->mesVariantes.push_back({{}, U("au logis"), U("")});
    Locution(g, "", "Sans titre.");
    g.mesLocutionsFautives.push_back({{U("Impropriété")}, {}, {{{U("a"), U("b")}, U("Déf.")}}});
    std::vector<ExtraitDefinition> definitions;
    g.DonneDefinitions(definitions);
    // One ordinary sense and one value of the proper-noun block. The sense comes first in the
    // result, although the block is first in mesNiveaux.
    ASSERT_EQ(definitions.size(), 2u);
    EXPECT_EQ(Utf8(definitions[0].textes.at(0)), "Pays d'Europe.");
    ASSERT_EQ(definitions[0].domaines.size(), 1u);
    EXPECT_EQ(Utf8(definitions[0].exemples.at(0)), "La France.");
    EXPECT_EQ(Utf8(definitions[1].textes.at(0)), "Paris");  // the area is left out
    std::vector<ExtraitLocution> locutions;
    g.DonneLocutions(locutions);
    ASSERT_EQ(locutions.size(), 1u);  // neither the heading nor the untitled one
    ASSERT_EQ(locutions[0].titres.size(), 2u);
    EXPECT_EQ(Utf8(locutions[0].titres[1]), "au logis");
    EXPECT_EQ(Utf8(locutions[0].textes.at(0)), "Chez soi.");
    // The vector is deliberately not cleared: faulty locutions are added after the ordinary ones,
    // so the size goes from 1 to 2. The forms of a faulty locution take the place of titles.
    g.DonneLocutionsFautives(locutions);
    ASSERT_EQ(locutions.size(), 2u);
    EXPECT_EQ(locutions[1].titres.size(), 2u);
    EXPECT_EQ(Utf8(locutions[1].textes.at(0)), "Déf.");
}

}  // namespace
