# bash completion for sonara4-cli and sl44-sim: subcommands, their options and file names.
# The option lists come from the programs' own --help, so they follow the programs.

_sonara4_options_of()
{
    # Every "--option" at the start of a help line (after blanks).
    "$@" --help 2>/dev/null | sed -n 's/^[[:space:]]*\(--[a-z][a-z0-9-]*\).*/\1/p' | sort -u
}

_sonara4_cli()
{
    local cur=${COMP_WORDS[COMP_CWORD]}
    if [ "$COMP_CWORD" -eq 1 ]; then
        local commands
        commands=$("${COMP_WORDS[0]}" --help 2>/dev/null | sed -n 's/^  \([a-z][a-z-]*\)  .*/\1/p')
        COMPREPLY=($(compgen -W "$commands --help" -- "$cur"))
        return
    fi
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(_sonara4_options_of "${COMP_WORDS[0]}" "${COMP_WORDS[1]}") --help" -- "$cur"))
        return
    fi
    compopt -o filenames 2>/dev/null
    COMPREPLY=($(compgen -f -- "$cur"))
}

_sonara4_sim()
{
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD-1]}
    case $prev in
        --model) COMPREPLY=($(compgen -W "SL4410 SL4420" -- "$cur")); return ;;
        --revision) COMPREPLY=($(compgen -W "new old" -- "$cur")); return ;;
        --mode) COMPREPLY=($(compgen -W "normal silent garbage one-byte drop-after: stall-after:" -- "$cur")); return ;;
        --baud) COMPREPLY=($(compgen -W "300 600 1200 2400 4800 9600 19200 38400 57600 115200" -- "$cur")); return ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(_sonara4_options_of "${COMP_WORDS[0]}")" -- "$cur"))
        return
    fi
    compopt -o filenames 2>/dev/null
    COMPREPLY=($(compgen -f -- "$cur"))
}

complete -F _sonara4_cli sonara4-cli
complete -F _sonara4_sim sl44-sim
