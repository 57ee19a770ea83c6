// The bar's check-box segments on the screen, and a click or a value lighting them up to a segment.
#include "ui/AProgressBar.h"

#include "ui/OClipCheckBox.h"
#include "ui/OEngine.h"

AProgressBar::AProgressBar(OEngine* screen, const OClip* segment_template, int segment_count, double x, double y,
                           OClip* label, double z)
    : screen(screen), x(x), y(y), z(z)
{
    if (label != nullptr) {
        // The screen refuses an empty clip and does not take it, so it is dropped here.
        screen->AddClip(label);
        if (screen->clips.empty() || screen->clips.back().get() != label)
            delete label;
        else
            this->label = label;
    }
    int w = 0;
    for (int i = 0; i < segment_count; ++i) {
        auto* box = new OClipCheckBox(segment_template);
        box->x = x + w - 1;
        box->y = y;
        box->z = z;
        box->Uncheck();
        screen->AddControl(box);
        if (screen->controls.empty() || screen->controls.back() != box) {
            delete box; // an empty template gives no segments
            break;
        }
        segments.push_back(box);
        w += box->width - 1;
    }
}

AProgressBar::~AProgressBar()
{
    for (auto it = segments.rbegin(); it != segments.rend(); ++it)
        screen->DeleteControl(*it);
    if (label != nullptr)
        screen->DeleteClip(label);
}

bool AProgressBar::SelectSegment(OClipCheckBox* box)
{
    for (size_t i = 0; i < segments.size(); ++i) {
        if (segments[i] == box) {
            SetValue(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

void AProgressBar::SetValue(int n)
{
    if (static_cast<int>(segments.size()) < n)
        return;
    for (size_t i = 0; i < segments.size(); ++i) {
        if (static_cast<int>(i) <= n)
            segments[i]->Check();
        else
            segments[i]->Uncheck();
    }
    value = n;
}
