/*
 * Decides which rates and high-speed controls a port gets. The settings file is read first, since
 * its permission flag governs what high_speed_controls answers; the remaining functions keep no
 * state and work on the port or list passed in.
 */
#include "ConnectionSettings.h"
#include "app/AfxMessageBox.h"
#include <cstdlib>
#include <windows.h>

bool ConnectionSettings::load_high_speed_setting()
{
  // Cleared first, so a failed load leaves the controls disallowed.
  high_speed_allowed_ = 0;
  if (!settings_.set_path_if_exists(kSettingsFile)) {
    // The path is set again after creation, because the first attempt found no file to take.
    if (!create_settings_file(kSettingsFile) || !settings_.set_path_if_exists(kSettingsFile)) {
      AfxMessageBox(kSettingsMissingText, MB_OK);
      return false;
    }
  }
  if (std::atoi(settings_.read_key(kConnectionSection, kHighSpeedEnableKey).c_str()) != 0) {
    high_speed_allowed_ = 1;
  }
  return true;
}

ConnectionSettings::HighSpeedControls ConnectionSettings::high_speed_controls(const PortInfo& port) const
{
  if (high_speed_allowed_ == 0) {
    return {HighSpeedControls::kUnchanged, {}, 0};
  }
  if (port.usb_or_pci == 0) {
    return {HighSpeedControls::kHidden, {}, 0};
  }
  return {HighSpeedControls::kShown, {std::to_string(port.high_baud), std::to_string(port.baud)}, port.high_speed};
}

std::vector<std::string> ConnectionSettings::baud_texts()
{
  std::vector<std::string> texts;
  for (uint32_t rate : kBaudRates) {
    texts.push_back(std::to_string(rate));
  }
  return texts;
}

void ConnectionSettings::choose_baud(PortInfo& port, int32_t index)
{
  // Ignores an index outside the table, such as -1 for no selection. Otherwise index and rate
  // change together: 6 gives 9600.
  if (index < 0 || index >= kBaudRateCount) {
    return;
  }
  port.baud_index = index;
  port.baud = static_cast<int32_t>(kBaudRates[index]);
}

bool ConnectionSettings::user_baud_is_valid(uint32_t rate)
{
  return rate >= kMinUserBaud && rate <= kMaxUserBaud;
}

std::size_t ConnectionSettings::select_or_add_rate(std::vector<std::string>& rates, uint32_t rate)
{
  for (std::size_t i = 0; i < rates.size(); ++i) {
    // Compared as numbers, not as text. A new rate goes to the end, so existing indexes stay
    // valid.
    if (std::atoi(rates[i].c_str()) == static_cast<int>(rate)) {
      return i;
    }
  }
  rates.push_back(std::to_string(rate));
  return rates.size() - 1;
}
