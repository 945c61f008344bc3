#pragma once

// The seven rewarded-ad cool-downs, in the order the app object checks them.
enum class eAdCoolDown { Coin, Needle, Feed, StimeCapsule, XpCapsule, CoinCapsule, Mcoin };

inline constexpr eAdCoolDown kAdCoolDowns[] = {eAdCoolDown::Coin,         eAdCoolDown::Needle,
                                                eAdCoolDown::Feed,         eAdCoolDown::StimeCapsule,
                                                eAdCoolDown::XpCapsule,    eAdCoolDown::CoinCapsule,
                                                eAdCoolDown::Mcoin};
