// The tall panel that opens over the game screen: a frame from the background clip library, a centred
// title, up to two buttons bound to Enter and Escape, an animated ornament and a top strip of game screen.
#pragma once

#include "ui/OEngine.h"

class OClipButton;

class AFramedWnd : public OEngine {
public:
    // The title and the buttons (each may be null) belong to the panel from here on; Build adds them.
    AFramedWnd(OWindowHost* owner, int x, int y, int width, int height, OClip* title = nullptr,
               OClipButton* first_button = nullptr, OClipButton* second_button = nullptr);
    ~AFramedWnd() override;

    // OEngine operations the frame changes.
    // Elapsed times above 10 ms are cut to 10; the ornament goes back to rest after 500 ms.
    void Tick(int elapsed) override;
    // A release that answered a control in front of depth 10 clicks (interface sound 0).
    OClipControl* MouseUp(int x, int y) override;
    // Enter calls OnOk, Escape OnCancel, even without buttons; other keys go to the screen. Returns 0.
    int KeyDown(int key, int modifiers) override;
    void ButtonClicked(OClipControl* button) override;
    // Restarts the ornament.
    void ChildClosed(OEngine* child, int result) override;
    // Copies the game screen's pixels under the top edge into the strip, restarts the ornament,
    // becomes active and plays the opening sound.
    void Open(OEngine** slot) override;
    // Gives the slot back and plays the closing sound.
    OEngine* Close(int result) override;

    // Operations the frame adds, in slot order.
    // Builds the frame from background clips 3, 4, 8 and 35 and adds the title and the buttons.
    virtual bool Build();
    // Centres the clip at the top and adds it; null only forgets the current title.
    virtual void SetTitle(OClip* clip);
    // Hooks for the subclass: the first button or Enter, the second button or Escape.
    virtual void OnOk();
    virtual void OnCancel();

    OClip* title_clip;
    OClipButton* ok_button;
    OClipButton* cancel_button;
    OClip* right_border;
    OClip* left_border;
    OClip* bottom_border;
    OClip* ornament; // null in a small dialog after Build
    OClip* top_strip;

    // Milliseconds the ornament of the open panel has been away from rest; one counter for all panels,
    // since only the active screen ticks.
    static int ornament_timer;

protected:
    // Deletes a clip of this panel whether or not the screen took it (empty clips are never taken).
    void DiscardClip(OClip* clip);
    bool OnScreen(const OClip* clip) const;
    // The interface sounds of the frame.
    static void PlayOpenSound();
    static void PlayCloseSound();
};
