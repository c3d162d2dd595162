/*
 * Builds the object through which remote calls reach one text host: each message name gets a
 * handler that unpacks the arguments, calls the host directly and wraps the result as an IPC
 * value. Handlers share nothing but the host pointer, so all state, including the selection and
 * the modified flag, stays in the host. Bad arguments leave a handler as std::invalid_argument,
 * which is distinct from a host refusal, reported as boolean false.
 */
#include "connectors/core/ServeurTexteur.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "connectors/core/TableRelaisCocoa.h"
#include "connectors/core/TexoProtoTexteur.h"

namespace {

using plat::ValeurIPC;

std::int32_t Entier(const std::vector<ValeurIPC>& a, std::size_t i)
{
    // The index test must come first, since it keeps a[i] within bounds: with one argument,
    // Entier(a, 1) finds 1 >= 1 and throws.
    if (i >= a.size() || a[i].DonneGenre() != ValeurIPC::Genre::Entier32) throw std::invalid_argument("argument");
    return a[i].EnEntier32();
}

}  // namespace

std::shared_ptr<plat::ObjetIPC> CreeServeurTexteur(TexoProtoTexteur& hote)
{
    auto racine = std::make_shared<plat::ObjetIPC>();
    // The handlers copy this pointer, so the returned object does not keep the host alive.
    TexoProtoTexteur* h = &hote;
    using A = std::vector<ValeurIPC>;
    using C = plat::ContexteAppelIPC;
    racine->Ajoute(relais::kTextLength, [h](A&, const C&) { return ValeurIPC::Entier32(h->textLength()); });
    racine->Ajoute(relais::kSelectionStart, [h](A& a, const C&) {
        std::int32_t d = 0;
        std::int32_t f = 0;
        const bool ok = h->selectionStart(d, f);
        // The bounds travel back in the argument list, whose previous contents are discarded; the
        // returned boolean tells whether they mean anything.
        a = {ValeurIPC::Entier32(d), ValeurIPC::Entier32(f)};
        return ValeurIPC::Booleen(ok);
    });
    racine->Ajoute(relais::kTextRangeFrom, [h](A& a, const C&) {
        std::u16string t;
        // The reply's type carries the outcome: a boolean false for a refusal, UTF-16 text
        // otherwise, even when that text is empty.
        if (!h->textRangeFrom(Entier(a, 0), Entier(a, 1), t)) return ValeurIPC::Booleen(false);
        return ValeurIPC::Utf16(std::move(t));
    });
    racine->Ajoute(relais::kSelectTextRangeFrom, [h](A& a, const C&) {
        return ValeurIPC::Booleen(h->selectTextRangeFrom(Entier(a, 0), Entier(a, 1)));
    });
    racine->Ajoute(relais::kReplaceTextRangeFrom, [h](A& a, const C&) {
        // The size test covers all three arguments before a[2] is read.
        if (a.size() < 3 || a[2].DonneGenre() != ValeurIPC::Genre::Utf8) throw std::invalid_argument("text");
        return ValeurIPC::Booleen(h->replaceTextRangeFrom(Entier(a, 0), Entier(a, 1), a[2].EnUtf8().c_str()));
    });
    racine->Ajoute(relais::kMakeSelectionVisible,
                   [h](A&, const C&) { return ValeurIPC::Booleen(h->makeSelectionVisible()); });
    racine->Ajoute(relais::kBringWindowToFront,
                   [h](A&, const C&) { return ValeurIPC::Booleen(h->bringWindowToFront()); });
    racine->Ajoute(relais::kBringAppToFront, [h](A&, const C&) { return ValeurIPC::Booleen(h->bringAppToFront()); });
    racine->Ajoute(relais::kTexteurMeurt, [h](A&, const C&) {
        h->texteurMeurt();
        return ValeurIPC::Booleen(true);
    });
    racine->Ajoute(relais::kSynchroFinie, [h](A&, const C&) {
        h->synchroFinie();
        return ValeurIPC::Booleen(true);
    });
    racine->Ajoute(relais::kTexteModifieDepuisSynchro,
                   [h](A&, const C&) { return ValeurIPC::Booleen(h->texteModifieDepuisSynchro()); });
    racine->Ajoute(relais::kPosFinBoite,
                   [h](A& a, const C&) { return ValeurIPC::Entier32(h->posFinBoite(Entier(a, 0))); });
    racine->Ajoute(relais::kSetExclureTexteRepris, [h](A& a, const C&) {
        if (a.empty() || a[0].DonneGenre() != ValeurIPC::Genre::Booleen) throw std::invalid_argument("flag");
        h->setExclureTexteRepris(a[0].EnBooleen());
        return ValeurIPC::Booleen(true);
    });
    racine->Ajoute(relais::kFinaliseEdition, [h](A&, const C&) {
        h->finaliseEdition();
        return ValeurIPC::Booleen(true);
    });
    return racine;
}
