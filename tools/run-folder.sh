# Sourced by tools/run.sh and the checks of its run path: the folder korvo
# runs from against the simulated set-top box.

KORVO_ROOT=${KORVO_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}

# FOLDER gets links to the programs and libraries of BUILD/dist/ and to its
# settings file (so that an edit of dist/korvo.ini counts), and the client
# programs zim uploads to the simulated box; the logs korvo writes beside
# itself are the folder's own.
korvo_run_folder() {  # BUILD FOLDER
  local build=$1 run=$2 file
  mkdir -p "$run"
  korvo_keep_settings_edit "$build/dist/korvo.ini" "$run/korvo.ini"
  find "$run" -maxdepth 1 -type l -delete
  for file in "$build"/dist/*.exe "$build"/dist/*.dll "$build"/dist/korvo.ini; do
    ln -s "$file" "$run/"
  done
  python3 "$KORVO_ROOT/tools/stbsim/stbsim.py" --write-clients "$run"
}

# An editor that saves by writing a new file (sed -i, many others) leaves the
# run folder a settings file of its own in place of the link: the edit goes
# to the shipped folder's file, which the link then names again. Where that
# file was changed since, the run folder's is kept beside it instead.
korvo_keep_settings_edit() {  # SHIPPED RUN
  local shipped=$1 run=$2
  if [ -L "$run" ] || [ ! -e "$run" ]; then
    return
  fi
  if [ -e "$shipped" ] && [ "$shipped" -nt "$run" ]; then
    mv -f "$run" "$run.edited"
    echo "$run was edited, and $shipped after it: korvo reads $shipped; the first edit is in $run.edited." >&2
  else
    mv -f "$run" "$shipped"
  fi
}
