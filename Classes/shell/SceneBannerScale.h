#pragma once

// A host that shows a banner makes room for it through the store: each incoming scene takes the vertical scale that
// it finds there. The desktop shows none, so there the scale stays 1.
namespace SceneBannerScale {

void install();

}
