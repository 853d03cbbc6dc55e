/*
 * Drives the player editor: it holds the selected player, the positions reached in his looks, and
 * a snapshot for Undo. SetPlayer selects a player, LoadPlayer then takes the snapshot and fills
 * the panel, and the button handlers change the record through player_editing and redraw what they
 * touched. Save writes the typed names and saves the league; Undo copies the snapshot back. Both
 * finish with onClosed when it is set. The look, age and rating handlers use the player pointer
 * unchecked, so a player must be selected before they run.
 */
#include "screens/roster/edit_player_manager.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "league/core/pennantry.h"
#include "league/core/user_text.h"
#include "league/player/player.h"
#include "screens/common/button_pressed.h"
#include "screens/common/player_display.h"

namespace pennantry {

namespace pe = player_editing;

void EditPlayerManager::Awake() { Instance.Publish(this); }

// The gate dereferences buttons and nodes that the panel builder assigns after adding this
// component, so they must all be in place by now.
void EditPlayerManager::Start() { CommissionerGate(); }

void EditPlayerManager::SetPlayer(Player& p)
{
    player = &p;
    // Filled without notify, so that loading a name does not run the listener meant for the user's
    // typing.
    fname->SetTextWithoutNotify(p.fname);
    lname->SetTextWithoutNotify(p.lname);
    fname->placeholder = p.fname;
    lname->placeholder = p.lname;
    SetAttributeText();
    SetAttributeFills();
}

void EditPlayerManager::LoadPlayer()
{
    if (player == nullptr) {
        return;
    }
    Player& p = *player;
    // Taken before the handlers can change the record, so Undo returns to this opening; opening
    // again replaces the snapshot.
    og_ = pe::Capture(p);
    fname->SetTextWithoutNotify(p.fname);
    lname->SetTextWithoutNotify(p.lname);
    fname->placeholder = p.fname;
    lname->placeholder = p.lname;
    // headNumber counts from 1 and the index from 0, so head 3 gives 2.
    headIndex = p.headNumber - 1;
    facialHairButton->interactable = p.gender == Gender::male;
    AgeText->text = "Age: " + std::to_string(p.age);
    HandednessText->text = p.handedness == Handedness::right ? "B/T: Right" : "B/T: Left";
    hairIndex = pe::HairPosition(p);
    fhairIndex = p.gender == Gender::male ? pe::FacialHairPosition(p) : 0;
    // An index outside this player's earrings, such as 5 where the count is 4, starts again at 0.
    earingsIndex = p.earingsImgIndex >= 0 && p.earingsImgIndex < pe::EarringCount(p) ? p.earingsImgIndex : 0;
    necklaceIndex = p.chainImgIndex >= 0 ? p.chainImgIndex : 0;
    ShowCountry();
    CommissionerGate();
    name->text = p.lname;
    position->text = p.position;
    rating->text = "FV " + std::to_string(p.fv);
    SetAttributeText();
    SetAttributeFills();
    UpdatePlayerDisplay();
}

// Applied at Start and at each opening, so a changed setting takes effect the next time the editor
// opens. With the mode on, stepping goes back to the current rating; with it off, both toggles are
// released and the rating controls are disabled or hidden.
void EditPlayerManager::CommissionerGate()
{
    const bool on = settings != nullptr && settings->commissionerMode;
    currentButton->interactable = on;
    potentialButton->interactable = on;
    if (on) {
        currentValue = true;
        currentButtonPressed->SetPressed();
    } else {
        currentButtonPressed->SetUnpressed();
    }
    potentialButtonPressed->SetUnpressed();
    for (size_t i = 0; i < incrA.size(); ++i) {
        incrA[i]->SetActive(on);
        dcrA[i]->SetActive(on);
    }
    currB->SetActive(on);
    potB->SetActive(on);
}

void EditPlayerManager::UpdatePlayerDisplay()
{
    Team* team = viewedTeam ? viewedTeam() : nullptr;
    pd->Init(team, player);
}

void EditPlayerManager::ShowCountry()
{
    // CountryIndex counts from 1 and the toggles from 0, so country 3 presses toggle 2. A result
    // outside 1 to 8 leaves them all released.
    const int chosen = pe::CountryIndex(player->country);
    for (size_t i = 0; i < countryToggles.size(); ++i) {
        if (static_cast<int>(i) + 1 == chosen) {
            countryToggles[i]->SetPressed();
        } else {
            countryToggles[i]->SetUnpressed();
        }
    }
}

void EditPlayerManager::SetSkin()
{
    pe::NextSkin(*player);
    UpdatePlayerDisplay();
}

void EditPlayerManager::SetHead()
{
    headIndex = pe::NextHead(*player);
    UpdatePlayerDisplay();
}

void EditPlayerManager::SetHair()
{
    // The step starts from the stored position and returns the new one, which must be kept for the
    // next press to move on.
    hairIndex = pe::NextHair(*player, hairIndex);
    UpdatePlayerDisplay();
}

void EditPlayerManager::SetFacialHair()
{
    fhairIndex = pe::NextFacialHair(*player, fhairIndex);
    UpdatePlayerDisplay();
}

void EditPlayerManager::SetEyeblack()
{
    pe::ToggleEyeblack(*player);
    UpdatePlayerDisplay();
}

void EditPlayerManager::SetEarings()
{
    earingsIndex = pe::NextEarring(*player, earingsIndex);
    UpdatePlayerDisplay();
}

void EditPlayerManager::SetNecklace()
{
    necklaceIndex = pe::NextNecklace(*player, necklaceIndex);
    UpdatePlayerDisplay();
}

void EditPlayerManager::UpdateNationality(int i)
{
    for (buttonPressed* toggle : countryToggles) {
        toggle->SetUnpressed();
    }
    // i counts from 1, and the toggle is pressed only once SetCountry has accepted it.
    if (pe::SetCountry(*player, i)) {
        countryToggles[static_cast<size_t>(i - 1)]->SetPressed();
    }
}

void EditPlayerManager::IncreaseAttribute(int i)
{
    // i is the row counted from 1; currentValue picks the rating or the potential as the value to
    // step. The FV label is read back from the record afterwards.
    pe::RaiseRating(*player, i, currentValue);
    rating->text = "FV " + std::to_string(player->fv);
    SetAttributeFills();
}

void EditPlayerManager::DecreaseAttribute(int i)
{
    pe::LowerRating(*player, i, currentValue);
    rating->text = "FV " + std::to_string(player->fv);
    SetAttributeFills();
}

void EditPlayerManager::SetCurrentValue()
{
    currentButtonPressed->SetPressed();
    potentialButtonPressed->SetUnpressed();
    currentValue = true;
}

void EditPlayerManager::SetPotentialValue()
{
    potentialButtonPressed->SetPressed();
    currentButtonPressed->SetUnpressed();
    currentValue = false;
}

void EditPlayerManager::IncreaseAge()
{
    pe::NextAge(*player);
    AgeText->text = "Age: " + std::to_string(player->age);
}

void EditPlayerManager::ChangeHandedness()
{
    pe::ToggleHandedness(*player);
    HandednessText->text = player->handedness == Handedness::right ? "B/T: Right" : "B/T: Left";
}

void EditPlayerManager::UpdatePlayerDisplayName()
{
    // Cleaned as at Save, so the label previews the name that would be stored.
    const std::string typed = CleanTypedName(lname->text());
    name->text = typed.empty() ? player->lname : typed;
}

void EditPlayerManager::SavePlayerEdit()
{
    if (player == nullptr) {
        return;
    }
    fhairIndex = player->gender == Gender::male ? pe::FacialHairPosition(*player) : fhairIndex;
    // Names go in only now, cleaned for the save; an empty one keeps the old name.
    const std::string first = CleanTypedName(fname->text());
    const std::string last = CleanTypedName(lname->text());
    if (!first.empty()) {
        player->setFirstName(first);
    }
    if (!last.empty()) {
        player->setLastName(last);
    }
    bool saved = true;
    try {
        // A failed save is caught so that the editor can still close. The edits stay in the record
        // in memory, and onClosed receives false.
        pny->SaveGame();
    } catch (const std::exception& e) {
        engine::Log(std::string("Roster: the player's edit was not saved: ") + e.what());
        saved = false;
    }
    if (onClosed) {
        onClosed(saved);
    }
}

void EditPlayerManager::UndoChanges()
{
    if (player == nullptr) {
        return;
    }
    // Puts the record back in memory without saving the league; onClosed then gets true because no
    // save has failed.
    pe::Restore(*player, og_);
    fname->SetTextWithoutNotify(player->fname);
    lname->SetTextWithoutNotify(player->lname);
    if (onClosed) {
        onClosed(true);
    }
}

void EditPlayerManager::SetAttributeText()
{
    // The caption and bar arrays hold four entries, so a player may have at most four rows.
    const auto& rows = pe::EditorRows(*player);
    for (size_t i = 0; i < rows.size(); ++i) {
        attrtext[i]->text = rows[i].caption;
    }
}

void EditPlayerManager::SetAttributeFills()
{
    const auto& rows = pe::EditorRows(*player);
    for (size_t i = 0; i < rows.size(); ++i) {
        // The row holds member pointers, so one loop reads whichever ratings the player's rows
        // name. A rating of 7 fills 0.7 of its bar.
        attrcv[i]->SetFillAmount(static_cast<float>(player->*rows[i].rating) * 0.1f);
        attrfv[i]->SetFillAmount(static_cast<float>(player->*rows[i].potential) * 0.1f);
    }
}

}  // namespace pennantry
