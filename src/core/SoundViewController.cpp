/*
 * Wires five signals to an OvenSound, so that emitting one from QML plays or stops a sound.
 */
#include "core/SoundViewController.h"

#include "core/OvenSound.h"

SoundViewController::SoundViewController(OvenSound* sound)
    : BaseViewController(nullptr)
{
    // With sound as context object, the connection ends when it is destroyed and the captured
    // pointer is not used afterwards.
    connect(this, &SoundViewController::recipeReady, sound, [sound] { sound->play(OvenSound::RecipeReady); });
    connect(this, &SoundViewController::notice, sound, [sound] { sound->play(OvenSound::Notice); });
    connect(this, &SoundViewController::cookingDoor, sound, [sound] { sound->play(OvenSound::CookingDoorOpen); });
    connect(this, &SoundViewController::cleaningDoor, sound, [sound] { sound->play(OvenSound::CleaningDoorOpen); });
    connect(this, &SoundViewController::stop, sound, [sound] { sound->stop(); });
}
