#pragma once
// A privacy-policy button anywhere in the game: pressing it opens the policy address held by
// the ads facade (or shows "PrivacyPolicy is missing!" when none is set).

#include "engine/Component.h"

class PrivacyPolicyBtn : public engine::Component {
public:
    void VisitWebsite();
};
