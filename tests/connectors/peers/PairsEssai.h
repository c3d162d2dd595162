#pragma once
// What the peer-channel tests share: a clock of slices (the modal driver
// of the waits, moving a fake time on by each slice and firing the fake
// peer's late answers when their time comes), an in-process fake peer
// under a "!!local!!-" name, and the fixture that installs both.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "connectors/peers/AnnuairePairs.h"
#include "connectors/peers/ReponsePair.h"
#include "platform/ipc/RegistreLocalIPC.h"
#include "platform/runloop/Boucle.h"
#include "platform/runloop/PiloteModal.h"
#include "tests/hotes/LanceHote.h"
#include "tests/hotes/PairFactice.h"

namespace essaipairs {

using namespace std::chrono_literals;
using Duree = std::chrono::steady_clock::duration;

class HorlogeTranches final : public plat::PiloteModal {
public:
    // `t` at `delai` of fake time from now; `envoie`: it sends a message
    // to this process.
    void Programme(Duree delai, std::function<void()> t, bool envoie = true)
    {
        mesTaches.emplace(maintenant + delai, Tache{std::move(t), envoie});
    }
    // Moves the fake time on by `d`, firing what falls due; whether
    // something that sends fired.
    bool Avance(Duree d)
    {
        const Duree fin = maintenant + d;
        bool tire = false;
        while (!mesTaches.empty() && mesTaches.begin()->first <= fin) {
            maintenant = mesTaches.begin()->first;
            Tache t = std::move(mesTaches.begin()->second);
            mesTaches.erase(mesTaches.begin());
            t.travail();
            tire = tire || t.envoie;
        }
        maintenant = fin;
        return tire;
    }
    // One slice: the fake time moves on; what it fired is served on the
    // real loop (until the condition holds, for what was sent), else one
    // pass of the loop.
    bool TourneJusqua(plat::Boucle& boucle, const std::function<bool()>& condition,
                      plat::Horloge::duration max) override
    {
        ++tranches;
        if (Avance(max)) {
            boucle.TourneJusquaSansPilote(condition, 3s);
        } else {
            boucle.TournePendant(Duree::zero());
        }
        return condition();
    }
    double Secondes() const { return std::chrono::duration<double>(maintenant).count(); }

    Duree maintenant{};
    int tranches = 0;

private:
    struct Tache {
        std::function<void()> travail;
        bool envoie;
    };
    std::multimap<Duree, Tache> mesTaches;
};

// The fake peer of PairFactice.h in this process: its late answers go to
// the application's server through its socket, on the slices' clock.
class PairLocal {
public:
    explicit PairLocal(HorlogeTranches* horloge)
    {
        static int n = 0;
        monNom = "!!local!!-pair-essai-" + std::to_string(++n);
        if (horloge != nullptr) {
            pair.programme = [horloge](int ms, std::function<void()> f) {
                horloge->Programme(std::chrono::milliseconds(ms), std::move(f));
            };
        }
        plat::RegistreLocalIPC::Enregistre(monNom, pair.Racine());
    }
    ~PairLocal() { Retire(); }
    // The peer is gone: nobody serves its name any more.
    void Retire()
    {
        plat::RegistreLocalIPC::Retire(monNom);
        AnnuairePairs::Oublie(monNom);
    }
    const std::string& Nom() const { return monNom; }
    // The messages received of `selecteur`.
    int Compte(const std::string& selecteur) const
    {
        int c = 0;
        for (const auto& l : pair.journal) {
            if (l == selecteur || l.rfind(selecteur + " ", 0) == 0) ++c;
        }
        return c;
    }

    pairfactice::Pair pair;

private:
    std::string monNom;
};

class EssaiPairs : public ::testing::Test {
protected:
    void SetUp() override
    {
        essai::PrepareDossierServices();
        ASSERT_TRUE(ReponsePair::Donne().EstServi());
        horloge = std::make_shared<HorlogeTranches>();
        monAncien = plat::PiloteModal::Installe(horloge);
    }
    void TearDown() override { plat::PiloteModal::Installe(monAncien); }
    // The waits run on real time from here on.
    void SansHorloge() { plat::PiloteModal::Installe(monAncien); }

    std::shared_ptr<HorlogeTranches> horloge;

private:
    std::shared_ptr<plat::PiloteModal> monAncien;
};

inline UniChaine U(const std::u16string& s)
{
    return UniChaine(s.data(), static_cast<int>(s.size()));
}
inline std::u16string S(const UniChaine& u)
{
    return std::u16string(u.Vue());
}

}  // namespace essaipairs
